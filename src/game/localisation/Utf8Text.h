#pragma once
// Small UTF-8 helpers for translated texts: lengths counted the way the text layout counts them
// (16-bit units, so a character outside the Basic Multilingual Plane counts twice) and case
// conversion that also knows the accented Latin, Greek and Cyrillic letters of the languages the
// translation table carries. Bytes that are not valid UTF-8 are passed through unchanged and
// count one unit each, so a damaged text never loses anything.
#include <cstddef>
#include <string>
#include <string_view>

class Utf8Text {
public:
    // Length in 16-bit units.
    static size_t Utf16Length(std::string_view text);
    // True if the text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValid(std::string_view text);

    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);

    // The case pair of one code point; code points without a simple pair come back unchanged.
    static char32_t LowerCodePoint(char32_t c);
    static char32_t UpperCodePoint(char32_t c);
};
