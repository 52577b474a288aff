#pragma once
// The window build's command line: --battle LEVEL, --seed N, --screenshot FILE, --after SECONDS,
// --size WxH, --safe-area T,R,B,L, --screen NAME, --show PANEL, --language CODE, --item TYPE,
// --first-frame, --replay FILE, --replay-speed N.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SdlGameOptions {
    std::string screenshotFile;    // empty: play normally
    float screenshotAfter = 1.0f;  // seconds of game time
    int windowWidth = 540;         // a phone's shape
    int windowHeight = 960;
    int battleLevel = -1;          // 0 or more: start straight in that level's battle
    std::string screenName;        // non-empty: start on the screen of that registry field
    std::string panelName;         // tutorial, quitToMenu, quitGame, gameOver or gameOverHighScore: open it at start
    std::string language;          // non-empty: play in that language (a code such as "ja", or its ID)
    std::string itemName;          // non-empty: open the item information panel of that item type
    std::optional<uint64_t> seed;  // none: a fresh seed from the system at every launch
    bool showHelp = false;         // --help or -h: print the usage and leave
    bool firstFrameOnly = false;   // --first-frame: present one frame and quit (times the start)
    std::string replayFile;        // non-empty: play that recorded battle back (the game reads it)
    float replaySpeed = 1;         // --replay-speed: how many times faster than it was played
    bool sizeGiven = false;        // --size was given (a replay otherwise takes its recorded size)
    // --safe-area TOP,RIGHT,BOTTOM,LEFT: insets in window coordinates that the layout keeps clear,
    // as a phone's notch and bars would (for trying a layout on a desktop).
    float safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;

    // Reads the arguments after the program name; `levelCount` is how many levels --battle may
    // name. On a bad or unknown argument it returns false and says why in `error`; the options
    // are then left as they were.
    static bool Parse(const std::vector<std::string>& arguments, int levelCount, SdlGameOptions& options,
                      std::string& error);
    static std::string Usage(const std::string& program);
};
