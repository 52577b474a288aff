/*
 * Walks UTF-8 text one code point at a time to measure it, check it and change its letter case.
 * Decode is the shared base: Utf16Length, IsValid and the Convert template loop over it, advancing
 * by the length it returns and dealing with a 0 themselves. ToLower and ToUpper run Convert with a
 * code point mapping, and Encode writes the mapped value back as bytes. Nothing here keeps state
 * between calls.
 */
#include "game/localisation/Utf8Text.h"

#include <cstdint>

namespace {

// Decodes the code point at `pos`. Returns the number of bytes it takes, or 0 when the bytes
// there are not a well-formed sequence (the caller then treats one byte as it stands).
size_t Decode(std::string_view text, size_t pos, char32_t& out) {
    // A plain char may be signed; as unsigned values, bytes from 0x80 up fail the one-byte test
    // below as they must. `pos` has to lie inside the text.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    if (first < 0x80) {
        out = first;
        return 1;
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the length, its low bits start the value, and each following
    // byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        value = first & 0x1F;
        minimum = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        value = first & 0x0F;
        minimum = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        value = first & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // `minimum` catches values written in more bytes than needed: C0 80 decodes to 0, below 0x80,
    // and is refused. `out` is set after this test, so it is untouched on failure.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

// Expects a valid code point and does not check it. 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 |
// 0x29.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Even(char32_t c) { return (c & 1) == 0; }

// Each code point maps to exactly one other, yet the byte length can change: U+0130 takes two
// bytes and its small form i takes one. The reserved size is therefore a starting guess.
template <class Map>
std::string Convert(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const size_t length = Decode(text, pos, c);
        if (length == 0) {
            out += text[pos];
            ++pos;
            continue;
        }
        Encode(map(c), out);
        pos += length;
    }
    return out;
}

}  // namespace

size_t Utf8Text::Utf16Length(std::string_view text) {
    size_t units = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const size_t length = Decode(text, pos, c);
        if (length == 0) {
            ++units;
            ++pos;
            continue;
        }
        units += c >= 0x10000 ? 2 : 1;
        pos += length;
    }
    return units;
}

bool Utf8Text::IsValid(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const size_t length = Decode(text, pos, c);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

char32_t Utf8Text::LowerCodePoint(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c == 0x130) return U'i';  // dotted capital I
    if (c == 0x178) return 0xFF;
    // In these blocks capitals are even and the small letter follows: 0x100 gives 0x101. The next
    // test covers blocks where capitals are odd, so 0x139 gives 0x13A. Code points in the gaps,
    // such as 0x138, are left alone.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return Even(c) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return Even(c) ? c : c + 1;
    // Greek
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB) return c == 0x3A2 ? c : c + 0x20;
    // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return Even(c) ? c + 1 : c;
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return Even(c) ? c : c + 1;
    // Latin Extended Additional (Vietnamese and others)
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) return Even(c) ? c + 1 : c;
    return c;
}

char32_t Utf8Text::UpperCodePoint(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // This also returns 0xDF, the German sharp s, unchanged: its usual capital form is two
    // letters, and the mapping gives one code point.
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';  // dotless small i
    if (c == 0x17F) return U'S';  // long s
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return Even(c) ? c : c - 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return Even(c) ? c - 1 : c;
    // Greek
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    // Must come before the range below, which would turn 0x3C2 into the unassigned 0x3A2. Lowering
    // 0x3A3 gives 0x3C3, so the final form does not come back.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return Even(c) ? c : c - 1;
    if (c == 0x4CF) return 0x4C0;
    if (c >= 0x4C1 && c <= 0x4CE) return Even(c) ? c - 1 : c;
    // Latin Extended Additional
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) return Even(c) ? c : c - 1;
    return c;
}

std::string Utf8Text::ToLower(std::string_view text) { return Convert(text, LowerCodePoint); }

std::string Utf8Text::ToUpper(std::string_view text) { return Convert(text, UpperCodePoint); }
