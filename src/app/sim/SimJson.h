#pragma once
// The simulator's one-line JSON (the dump of the game, the bot's lines), written with nlohmann-json.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace sim_json {
// Keys are written in the order they are set.
using Json = nlohmann::ordered_json;

// A number with six significant digits, a whole one without a point (0.0166667, 45, -2.2701e-07),
// as the simulator has always written them: the recorded bot battles compare these lines as text.
// A value not finite is written as null.
Json Number(double value);
// The value as one line of JSON; bytes of a text that are not UTF-8 are written as U+FFFD.
std::string Line(const Json& value);
// Escapes a text for a JSON string (without the quotes).
std::string Escape(const std::string& text);
// The dump object; `logFrom` is the first log line not yet dumped.
std::string Dump(size_t logFrom);
}  // namespace sim_json
