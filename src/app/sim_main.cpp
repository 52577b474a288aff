// gloamvat-sim: runs scenario scripts against the game's real scene, headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/SimCommandLine.h"

int main(int argc, char** argv) {
    return sim_command_line::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
