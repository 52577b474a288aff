// gloamvat-sim: runs scenario scripts against the game's real scene, headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/Bot.h"
#include "app/sim/ReplayRunner.h"
#include "app/sim/ScenarioRunner.h"

namespace {
// Goes to standard error so that standard output carries only results, and gives 2 for main to
// return as the exit status.
int Usage() {
    std::cerr << "usage: gloamvat-sim run FILE...            (a FILE of - reads standard input)\n"
                 "       gloamvat-sim bot --battles N --seed S [--level L] [--character C] [--replays DIR]\n"
                 "       gloamvat-sim replay FILE...         (checks that recorded battles end as they did)\n";
    return 2;
}
}  // namespace

// The first argument picks the mode and the rest go on to it without the mode's name. Both run and
// replay need at least one file and show the usage otherwise, while bot gets its options
// unchecked, even an empty list.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (args[0] == "run") {
        if (args.size() < 2) return Usage();
        ScenarioRunner runner(std::cout);
        return runner.RunFiles(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (args[0] == "replay") {
        if (args.size() < 2) return Usage();
        return RunReplays(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
    }
    if (args[0] == "bot") return RunBot(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
    return Usage();
}
