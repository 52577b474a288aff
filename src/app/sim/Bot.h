#pragma once
// Plays whole battles with legal random moves; one JSON line per battle and a summary.
#include <iosfwd>
#include <string>
#include <vector>

// The bot's options, as its usage line and `gloamvat-sim help` show them.
constexpr const char* kBotOptions =
    "--battles N --seed S [--level L] [--character C] [--max-moves M] [--replays DIR] [--data DIR]";

int RunBot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
