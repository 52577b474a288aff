#pragma once
// The window build's command line: --screenshot FILE, --after SECONDS, --size WxH, --safe-area T,R,B,L.
#include <string>
#include <vector>

struct SdlGameOptions {
    std::string screenshotFile;    // empty: play normally
    float screenshotAfter = 1.0f;  // seconds of game time
    int windowWidth = 540;         // a phone's shape
    int windowHeight = 960;
    bool showHelp = false;  // --help or -h: print the usage and leave
    // --safe-area TOP,RIGHT,BOTTOM,LEFT: insets in window coordinates that the layout keeps clear,
    // as a phone's notch and bars would (for trying a layout on a desktop).
    float safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;

    // Reads the arguments after the program name. On a bad or unknown argument it returns false
    // and says why in `error`; the options are then left as they were.
    static bool Parse(const std::vector<std::string>& arguments, SdlGameOptions& options, std::string& error);
    static std::string Usage(const std::string& program);
};
