#pragma once
// The engine log: every diagnostic line of the game ("ERROR! ...", "WARNING! ...") goes here.
// The SDL back end echoes lines to stderr; the simulator and tests read them back.
#include <functional>
#include <string>
#include <vector>

class Log {
public:
    // Appends one line and passes it to the echo sink, if any.
    static void Write(const std::string& line);
    // Every line written since the last Clear().
    static const std::vector<std::string>& Lines();
    static void Clear();
    // Called with each new line (the window build prints them); empty by default.
    static void SetEcho(std::function<void(const std::string&)> echo);
    // True if a line written since the last Clear() contains the text.
    static bool Contains(const std::string& text);
};
