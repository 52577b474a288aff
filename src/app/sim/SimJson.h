#pragma once
// The simulator's one-line JSON picture of the game.
#include <cstddef>
#include <string>

namespace sim_json {
// Escapes a text for a JSON string (without the quotes).
std::string Escape(const std::string& text);
// The dump object; `logFrom` is the first log line not yet dumped.
std::string Dump(size_t logFrom);
}  // namespace sim_json
