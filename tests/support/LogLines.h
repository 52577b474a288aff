#pragma once
// Counting what the game logged: tests clear the log (Log::Clear) before the step they watch.
#include <algorithm>
#include <string>

#include "engine/Log.h"

// How many log lines since the last Log::Clear contain `text`.
inline int CountLogLines(const std::string& text) {
    const auto& lines = Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
