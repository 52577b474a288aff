#pragma once
// gloamvat-sim's command line: its subcommands in one table, from which the usage lines and
// `gloamvat-sim help` are printed.
#include <iosfwd>
#include <string>
#include <vector>

namespace sim_command_line {
// Runs the subcommand that the arguments (without the program's name) name; the exit code.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct SubcommandDescription {
    std::string synopsis;  // "gloamvat-sim run FILE..."
    std::string usage;
};
std::vector<SubcommandDescription> Subcommands();
}  // namespace sim_command_line
