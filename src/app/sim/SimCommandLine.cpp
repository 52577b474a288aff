/*
 * Picks a subcommand by its first argument and passes the remaining ones to that row's handler,
 * whose result becomes the exit code. The same table feeds the usage text, the help and the list
 * given to callers, so a new row shows up in all of them. Wrong argument counts are caught before
 * the handler runs.
 */
#include "app/sim/SimCommandLine.h"

#include <algorithm>
#include <iostream>

#include "app/sim/Bot.h"
#include "app/sim/ReplayRunner.h"
#include "app/sim/ScenarioRunner.h"

namespace sim_command_line {
namespace {
using Arguments = std::vector<std::string>;

// One subcommand. Adding one is a row here and its handler.
struct SubcommandRow {
    const char* name;
    const char* arguments;
    const char* usage;
    int (*run)(const Arguments& arguments, std::ostream& out, std::ostream& err);
};

int RunScripts(const Arguments& files, std::ostream& out, std::ostream&) {
    ScenarioRunner runner(out);
    return runner.RunFiles(files);
}

// Declared ahead because the table points to Help while Help itself walks the table.
int Help(const Arguments&, std::ostream& out, std::ostream&);

const SubcommandRow kSubcommands[] = {
    {"run", "FILE...", "run scenario scripts, each in a fresh game (a FILE of - reads standard input)", RunScripts},
    {"bot", kBotOptions, "play whole battles with random legal moves, one JSON line each and a summary", RunBot},
    {"replay", "FILE...", "play recorded battles back headless and check each ends as it did (0 when all do, 1 when one does not, 2 for a bad file)",
     RunReplays},
    {"help", "", "print this list and the commands of the scripts", Help},
};

// The test on the first character keeps a row without arguments, such as help, from ending in a
// stray blank.
std::string Synopsis(const SubcommandRow& row) {
    return std::string("gloamvat-sim ") + row.name + (*row.arguments ? std::string(" ") + row.arguments : "");
}

// Only the first line carries "usage: "; later ones get seven blanks so the synopses line up.
// Returns 2, which Run passes on as the exit code.
int Usage(std::ostream& err) {
    const char* lead = "usage: ";
    for (const SubcommandRow& row : kSubcommands) {
        err << lead << Synopsis(row) << "\n";
        lead = "       ";
    }
    return 2;
}

int Help(const Arguments&, std::ostream& out, std::ostream&) {
    out << "gloamvat-sim: the game's real scene, headless, driven by scenario scripts or by a bot.\n\n";
    for (const SubcommandRow& row : kSubcommands) out << "  " << Synopsis(row) << "\n      " << row.usage << "\n";
    out << "\nThe commands of a script, one a line (docs/scenarios.md tells them in full):\n";
    const auto commands = ScenarioRunner::Commands();
    // Two passes: the longest synopsis sets the column. With lengths 10 and 14 the width is 14, so
    // they are followed by 6 and 2 blanks.
    size_t width = 0;
    for (const auto& command : commands) width = std::max(width, command.synopsis.size());
    for (const auto& command : commands)
        out << "  " << command.synopsis << std::string(width + 2 - command.synopsis.size(), ' ') << command.usage << "\n";
    return 0;
}
}  // namespace

int Run(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return Usage(err);
    for (const SubcommandRow& row : kSubcommands) {
        if (args[0] != row.name) continue;
        Arguments rest(args.begin() + 1, args.end());
        // "FILE..." takes one or more; a subcommand without arguments takes none. The bot reads
        // its own options and says what is wrong with them.
        const std::string arguments = row.arguments;
        if (arguments.empty() && !rest.empty()) return Usage(err);
        // The length test must come first: for help the text is empty, and size() - 3 would wrap
        // round to a huge position. "run" without files ends here.
        if (arguments.size() > 3 && arguments.compare(arguments.size() - 3, 3, "...") == 0 && rest.empty()) return Usage(err);
        return row.run(rest, out, err);
    }
    return Usage(err);
}

std::vector<SubcommandDescription> Subcommands() {
    std::vector<SubcommandDescription> rows;
    for (const SubcommandRow& row : kSubcommands) rows.push_back({Synopsis(row), row.usage});
    return rows;
}
}  // namespace sim_command_line
