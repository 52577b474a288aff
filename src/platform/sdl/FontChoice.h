#pragma once
// Which font file draws the texts of a language: for each font index of a text mesh, the files
// tried in order. The text drawer opens the first one that exists, and a text with a character
// its font lacks is drawn with font 0 of the same language, so font 0 of every language must carry
// every character of that language's column of the translation table (a test checks it).
#include <string>
#include <vector>

class FontChoice {
public:
    struct Face {
        std::string file;
        int index = 0;  // the face within a collection (.ttc)
    };

    static constexpr int kFontCount = 3;  // 0 main, 1 monospaced, 2 bold Latin
    static constexpr int kAnyLanguage = -1;

    // The files tried for a font index in a language (kAnyLanguage: the choice shared by all).
    static std::vector<Face> CandidatesFor(int fontIndex, int languageID = kAnyLanguage);
    // The first candidate found on this machine; an empty file name when none is.
    static Face FaceFor(int fontIndex, int languageID = kAnyLanguage);
};
