/*
 * Turns the program's arguments into a filled SdlGameOptions, or into a message naming what was
 * refused. Parse walks the list once, taking flags alone and other options together with the
 * argument after them, and passes numbers through small strict readers before checking them
 * against the option's range. Everything is gathered in a copy of the caller's options, written
 * back after the last argument has passed, so a failure halfway changes nothing. Usage builds the
 * help text on its own; the defaults and ranges in it are typed by hand and have to be kept in
 * step with Parse and the struct's initial values.
 */
#include "platform/sdl/SdlGameOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
// Whole decimal numbers only: "540", not "540px", "+540" or "5e2".
bool ParseSize(const std::string& text, int& value) {
    // Five digits at most keep the number at 99999 or below, so atoi cannot overflow an int.
    // Callers add their own tighter limit.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}

// A whole decimal number of at most `digits` digits, without sign or spaces.
bool ParseWhole(const std::string& text, size_t digits, uint64_t& value) {
    // Leading zeros count as digits: with `digits` 5, "00012" is read as 12 and "000012" is
    // refused.
    if (text.empty() || text.size() > digits) return false;
    uint64_t read = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so read * 10 + digit cannot wrap round. UINT64_MAX ends in
        // ...1615: after reading 1844674407370955161, a last digit of 5 still passes and a 6 is
        // refused.
        if (read > (UINT64_MAX - digit) / 10) return false;
        read = read * 10 + digit;
    }
    value = read;
    return true;
}

// Reads through strtod, so "1.5", "5e-1" and a sign are all accepted; the range is the caller's to
// check. --replay-speed uses it too, for a plain factor. `value` is untouched on failure.
bool ParseSeconds(const std::string& text, float& value) {
    if (text.empty()) return false;
    // strtod reports an out-of-range number through errno but does not reset it on success, so an
    // old error has to be cleared first.
    errno = 0;
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // The whole text must have been read: "3s" stops at the s and is refused. strtod takes "inf"
    // and "nan" without an error, and a NaN would slip through the callers' range checks, where
    // comparing it with < or > gives false.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
    value = static_cast<float>(parsed);
    return true;
}

// "TOP,RIGHT,BOTTOM,LEFT", four whole numbers.
bool ParseInsets(const std::string& text, SdlGameOptions& options) {
    // The order here is the order of the values on the command line. Sides are stored as they are
    // read, so a failure at the third leaves two changed; Parse passes its working copy, which it
    // then drops.
    float* sides[] = {&options.safeTop, &options.safeRight, &options.safeBottom, &options.safeLeft};
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', from);
        // The first three values must be followed by a comma and the fourth must not: "1,2,3"
        // fails at i = 2 and "1,2,3,4,5" at i = 3.
        if ((i < 3) != (comma != std::string::npos)) return false;
        int value = 0;
        if (!ParseSize(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), value) ||
            value > 16384)
            return false;
        *sides[i] = static_cast<float>(value);
        // After the fourth value `comma` is npos and this wraps to 0, but the loop ends before
        // `from` is used again.
        from = comma + 1;
    }
    return true;
}
}  // namespace

// Stops at the first bad argument. An option given twice keeps its last value, and `error` is
// written on failure alone.
bool SdlGameOptions::Parse(const std::vector<std::string>& arguments, int levelCount, SdlGameOptions& options,
                           std::string& error) {
    // Large enough for any real display, small enough that a typo cannot ask for gigabytes.
    constexpr int kMaxSide = 16384;
    // The error messages and the usage text spell both limits out in digits, so they have to
    // change together.
    constexpr float kMaxAfter = 3600;
    SdlGameOptions read = options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Reading goes on, so a bad argument after --help still makes the whole parse fail.
            read.showHelp = true;
            continue;
        }
        if (argument == "--first-frame") {
            read.firstFrameOnly = true;
            continue;
        }
        // Has to match the chain of branches below: a name added here without its own branch would
        // end in the last else and be read as a --size.
        bool takesValue = argument == "--screenshot" || argument == "--after" || argument == "--size" ||
                          argument == "--battle" || argument == "--seed" || argument == "--screen" ||
                          argument == "--show" || argument == "--language" || argument == "--item" ||
                          argument == "--safe-area" || argument == "--replay" || argument == "--replay-speed";
        if (!takesValue) {
            error = "unknown argument '" + argument + "'";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return false;
        }
        // Takes the next argument whatever it looks like and steps past it: in "--seed --help" the
        // seed's value is "--help", which ParseWhole then refuses.
        const std::string& value = arguments[++i];
        if (argument == "--battle") {
            uint64_t level = 0;
            // With 40 levels, 0 to 39 pass. A negative count is taken as 0, which refuses every
            // level; cast directly it would become a huge unsigned limit.
            if (!ParseWhole(value, 5, level) || level >= static_cast<uint64_t>(levelCount < 0 ? 0 : levelCount)) {
                error = "--battle takes a level from 0 to " + std::to_string(levelCount - 1) + ", not '" + value + "'";
                return false;
            }
            read.battleLevel = static_cast<int>(level);
        } else if (argument == "--seed") {
            uint64_t seed = 0;
            // UINT64_MAX has 20 digits; ParseWhole itself refuses the 20-digit numbers above it.
            if (!ParseWhole(value, 20, seed)) {
                error = "--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + value + "'";
                return false;
            }
            read.seed = seed;
        } else if (argument == "--screen") {
            if (value.empty()) {
                error = "--screen needs a screen's name";
                return false;
            }
            read.screenName = value;
        } else if (argument == "--show") {
            if (value != "tutorial" && value != "quitToMenu" && value != "quitGame" && value != "gameOver" &&
                value != "gameOverHighScore") {
                error = "--show takes tutorial, quitToMenu, quitGame, gameOver or gameOverHighScore, not '" + value + "'";
                return false;
            }
            read.panelName = value;
        } else if (argument == "--language" || argument == "--item") {
            // The game checks the value itself: it knows its languages and item types.
            if (value.empty()) {
                error = argument + " needs a value";
                return false;
            }
            (argument == "--language" ? read.language : read.itemName) = value;
        } else if (argument == "--screenshot") {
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
        } else if (argument == "--replay") {
            if (value.empty()) {
                error = "--replay needs a file name";
                return false;
            }
            read.replayFile = value;
        } else if (argument == "--replay-speed") {
            float speed = 0;
            // Zero has to be refused because the frame loop divides each frame's length by this
            // speed.
            if (!ParseSeconds(value, speed) || speed < 0.1f || speed > 100) {
                error = "--replay-speed wants a number from 0.1 to 100, not '" + value + "'";
                return false;
            }
            read.replaySpeed = speed;
        } else if (argument == "--safe-area") {
            if (!ParseInsets(value, read)) {
                error = "--safe-area wants TOP,RIGHT,BOTTOM,LEFT (whole numbers, 0 to 16384), not '" + value + "'";
                return false;
            }
        } else {
            // Reached by --size alone, the one value option without a branch of its own. The text
            // is split at the first x of either case: "540x960" gives 540 and 960, while "540x"
            // leaves an empty height and "540x960x2" a height of "960x2", both refused by
            // ParseSize.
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
            // Kept apart from the numbers because --size 540x960 equals the default, and a replay
            // has to tell a size asked for from none.
            read.sizeGiven = true;
        }
    }
    options = read;
    return true;
}

std::string SdlGameOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [--battle LEVEL] [--screen NAME] [--show PANEL] [--language CODE] [--item TYPE] [--seed N]\n"
           "       [--size WIDTHxHEIGHT] [--safe-area T,R,B,L] [--screenshot FILE.png [--after SECONDS]] [--first-frame]\n"
           "       [--replay FILE [--replay-speed N]]\n"
           "  --battle      start straight in the battle of that level (0 is the first)\n"
           "  --screen      start on that screen (mainMenuScreen, recipesScreen, contractsScreen, ...)\n"
           "  --show        open a panel over it: tutorial, quitToMenu or quitGame; gameOver or\n"
           "                gameOverHighScore shows the game-over panel of a sample score over a\n"
           "                battle (level 0 unless --battle names one), settling nothing\n"
           "  --language    play in that language: en ru fr de pt it es pl uk ko ja zh-Hans zh-Hant nl sv tr\n"
           "                (kept, as choosing it on the language screen would)\n"
           "  --item        open the item information panel of that item type (Sword1, BombCommon, ...)\n"
           "  --seed        deal the boards from this seed, to replay a run (default: fresh at every launch)\n"
           "  --size        window size in pixels (default 540x960)\n"
           "  --safe-area   insets from the top, right, bottom and left edges that the layout keeps\n"
           "                clear, as a phone's notch and bars do (default 0,0,0,0)\n"
           "  --screenshot  save what the window shows as a PNG file, then quit\n"
           "  --after       seconds of game time before the screenshot (default 1.0); the clock then\n"
           "                advances in fixed steps of 1/60 s, so a seed gives the same picture\n"
           "  --first-frame show the first frame and quit (for timing the start)\n"
           "  --replay      play a recorded battle back (lastBattle.replay beside the saves), at the\n"
           "                size it was played at unless --size says otherwise; the saves are not\n"
           "                touched; with --screenshot, the picture is taken on the replay's last frame\n"
           "  --replay-speed how many times faster than it was played (default 1, up to 100)\n";
}
