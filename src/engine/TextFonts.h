#pragma once
// The font files texts are drawn with. The game picks them for the player's language and hands
// them to the scene; the SDL back end opens them when it draws (the headless one ignores them).
#include <string>
#include <vector>

struct FontFile {
    std::string path;
    int face = 0;  // the face inside a collection file (.ttc); 0 for a plain font file
    bool operator==(const FontFile& other) const { return path == other.path && face == other.face; }
};

struct TextFonts {
    // By TextMesh::fontIndex (0 the text font, 1 monospaced, 2 bold): the files to try, best
    // first; the first that opens is used. An index past the end draws with font 0.
    std::vector<std::vector<FontFile>> fonts;
    // Tried in order for a text that its font lacks a character of (a language's name in its
    // own script, say), before the text is drawn in its own font anyway.
    std::vector<FontFile> fallbacks;
};
