#pragma once
// Plays whole battles with legal random moves; one JSON line per battle and a summary.
#include <iosfwd>
#include <string>
#include <vector>

int RunBot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
