#include "platform/sdl/SdlGameOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
// Whole decimal numbers only: "540", not "540px", "+540" or "5e2".
bool ParseSize(const std::string& text, int& value) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}

bool ParseSeconds(const std::string& text, float& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
    value = static_cast<float>(parsed);
    return true;
}

// "TOP,RIGHT,BOTTOM,LEFT", four whole numbers.
bool ParseInsets(const std::string& text, SdlGameOptions& options) {
    float* sides[] = {&options.safeTop, &options.safeRight, &options.safeBottom, &options.safeLeft};
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', from);
        if ((i < 3) != (comma != std::string::npos)) return false;
        int value = 0;
        if (!ParseSize(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), value) ||
            value > 16384)
            return false;
        *sides[i] = static_cast<float>(value);
        from = comma + 1;
    }
    return true;
}
}  // namespace

bool SdlGameOptions::Parse(const std::vector<std::string>& arguments, SdlGameOptions& options,
                           std::string& error) {
    // Large enough for any real display, small enough that a typo cannot ask for gigabytes.
    constexpr int kMaxSide = 16384;
    constexpr float kMaxAfter = 3600;
    SdlGameOptions read = options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            read.showHelp = true;
            continue;
        }
        bool takesValue = argument == "--screenshot" || argument == "--after" || argument == "--size" ||
                          argument == "--safe-area";
        if (!takesValue) {
            error = "unknown argument '" + argument + "'";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        if (argument == "--screenshot") {
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            read.screenshotFile = value;
        } else if (argument == "--after") {
            float seconds = 0;
            if (!ParseSeconds(value, seconds) || seconds < 0 || seconds > kMaxAfter) {
                error = "--after wants seconds between 0 and 3600, not '" + value + "'";
                return false;
            }
            read.screenshotAfter = seconds;
        } else if (argument == "--safe-area") {
            if (!ParseInsets(value, read)) {
                error = "--safe-area wants TOP,RIGHT,BOTTOM,LEFT (whole numbers, 0 to 16384), not '" + value + "'";
                return false;
            }
        } else {
            size_t x = value.find_first_of("xX");
            int width = 0, height = 0;
            if (x == std::string::npos || !ParseSize(value.substr(0, x), width) ||
                !ParseSize(value.substr(x + 1), height) || width < 1 || height < 1 || width > kMaxSide ||
                height > kMaxSide) {
                error = "--size wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + value + "'";
                return false;
            }
            read.windowWidth = width;
            read.windowHeight = height;
        }
    }
    options = read;
    return true;
}

std::string SdlGameOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [--size WIDTHxHEIGHT] [--safe-area T,R,B,L] [--screenshot FILE.png [--after SECONDS]]\n"
           "  --size        window size in pixels (default 540x960)\n"
           "  --safe-area   insets from the top, right, bottom and left edges that the layout keeps\n"
           "                clear, as a phone's notch and bars do (default 0,0,0,0)\n"
           "  --screenshot  save what the window shows as a PNG file, then quit\n"
           "  --after       seconds of game time before the screenshot (default 1.0)\n";
}
