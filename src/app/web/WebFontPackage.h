#pragma once
// The page's package of CJK fonts (fonts-cjk.data), which its script fetches apart from the rest
// so that a player of another language starts without waiting for it. The script tells the game
// once how it went, through one exported function: files that arrive while the game runs make it
// choose its fonts again and redraw its texts; a package that could not be fetched is logged as a
// warning, and the game goes on with the fonts it started with.
#include <string>

class WebFontPackage {
public:
    static void Arrived();
    static void Failed(const std::string& why);
};
