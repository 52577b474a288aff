/*
 * Turns texts and sprites into world-space widths and rectangles. Get() yields the installed
 * measurer or, with none installed, an estimate made from the characters. WidthOf splits a mesh's
 * text into lines, asks that measurer for each line's width in line heights and scales the widest
 * to world units; BoundsOf uses this for texts and the picture's own size for sprites. The
 * installed measurer is a single shared pointer that is not owned here, so it has to be
 * uninstalled before it is destroyed.
 */
#include "engine/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {
class Estimate : public TextMeasure {
public:
    float LineWidthInLineHeights(const std::string& line, int, const std::shared_ptr<const TextFonts>&) override {
        return EstimateInLineHeights(line);
    }
};

// The pointer lives inside the function so that it is ready whenever the first caller comes, even
// during static initialisation; returning a reference lets Install and Uninstall assign through
// it.
TextMeasure*& Installed() {
    static TextMeasure* installed = nullptr;
    return installed;
}

// The next code point of UTF-8 text from `i`; a broken sequence counts as one narrow character.
uint32_t NextCode(const std::string& text, size_t& i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of bytes that follow: 110 one, 1110 two, 11110
    // three. A stray continuation byte (10...) gets -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text moves on by one byte only, so the loop in
    // EstimateInLineHeights still advances and reads the rest afresh.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return '?';
    }
    // Keeps the lead byte's payload bits, then each following byte adds six. For C3 A9: C3 & 1F is
    // 3, and 3 << 6 | 29 gives E9.
    uint32_t code = extra == 0 ? c : (c & (0x3Fu >> extra));
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    i += static_cast<size_t>(extra) + 1;
    return code;
}

bool IsWide(uint32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) || (code >= 0xAC00 && code <= 0xD7A3) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
}

// The order of the checks matters: I, M and W must be caught before the general range of capitals.
// "Mi 1" comes to 0.85 + 0.25 + 0.26 + 0.57 = 1.93.
float CodeWidth(uint32_t code) {
    if (IsWide(code)) return 1.0f;
    if (code == ' ') return 0.26f;
    if (code == 'i' || code == 'l' || code == 'j' || code == 'I' || code == '.' || code == ',' || code == ':' || code == ';' ||
        code == '!' || code == '\'' || code == '|')
        return 0.25f;
    if (code == 'm' || code == 'w' || code == 'M' || code == 'W') return 0.85f;
    if (code >= 'A' && code <= 'Z') return 0.62f;
    if (code >= '0' && code <= '9') return 0.57f;
    return 0.53f;
}
}  // namespace

void TextMeasure::Install(TextMeasure* measure) { Installed() = measure; }

void TextMeasure::Uninstall(TextMeasure* measure) {
    if (Installed() == measure) Installed() = nullptr;
}

TextMeasure& TextMeasure::Get() {
    static Estimate estimate;
    return Installed() ? *Installed() : estimate;
}

float TextMeasure::EstimateInLineHeights(const std::string& line) {
    float width = 0;
    for (size_t i = 0; i < line.size();) {
        uint32_t code = NextCode(line, i);
        if (code == '\n' || code == '\r') continue;
        width += CodeWidth(code);
    }
    return width;
}

float TextMeasure::WidthOf(const TextMesh& text) {
    const Scene* scene = Scene::Current();
    const std::shared_ptr<const TextFonts> fonts = scene ? scene->textFonts : nullptr;
    TextMeasure& measure = Get();
    float widest = 0;
    size_t start = 0;
    // With <= an empty text still passes through once, harmlessly; after the last line, start is
    // size + 1 and the loop ends.
    while (start <= text.text.size()) {
        size_t end = text.text.find('\n', start);
        if (end == std::string::npos) end = text.text.size();
        std::string line = text.text.substr(start, end - start);
        // Text with CR LF breaks leaves the CR at the end of the line, where a font might give it
        // a width.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) widest = std::max(widest, measure.LineWidthInLineHeights(line, text.fontIndex, fonts));
        start = end + 1;
    }
    const SceneObject* object = text.gameObject();
    // A mirrored object has a negative scale, but its text still has a positive width.
    const float scale = object ? std::fabs(object->lossyScale().x) : 1.0f;
    return widest * text.lineHeightInUnits() * scale;
}

WorldBounds TextMeasure::BoundsOf(const SceneObject& object) {
    WorldBounds bounds;
    const Vector3 at = object.position();
    const Vector3 scale = object.lossyScale();
    // An enabled sprite with a picture wins over a text on the same object; otherwise the text is
    // tried.
    if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->enabled() && sprite->sprite) {
        const Vector2 size = sprite->sprite->sizeInUnits();
        const float width = size.x * std::fabs(scale.x), height = size.y * std::fabs(scale.y);
        // The pivot is a fraction from the bottom-left. A picture 200 pixels wide at 100 per unit
        // and scale 2 is 4 wide; with pivot 0.25 at x = 10 it spans 9 to 13.
        bounds.left = at.x - sprite->sprite->pivot.x * width;
        bounds.bottom = at.y - sprite->sprite->pivot.y * height;
        bounds.right = bounds.left + width;
        bounds.top = bounds.bottom + height;
        bounds.found = true;
        return bounds;
    }
    if (const auto* text = object.GetComponent<TextMesh>(); text && text->enabled() && !text->text.empty()) {
        const float width = WidthOf(*text);
        int lines = 1;
        for (char c : text->text) lines += c == '\n' ? 1 : 0;
        // The first line takes a full line height and each further one lineSpacing of it: three
        // lines at 1.2 make 3.4. A trailing line break counts as a line.
        const float height = text->lineHeightInUnits() * std::fabs(scale.y) * (1 + (lines - 1) * text->lineSpacing);
        const int anchor = static_cast<int>(text->anchor);
        // The anchor's value is read as row * 3 + column, from the top left. Value 5 is column 2,
        // row 1: the right edge lies on the position and the text is centred vertically.
        bounds.left = at.x - (anchor % 3) * 0.5f * width;
        bounds.top = at.y + (anchor / 3) * 0.5f * height;
        bounds.right = bounds.left + width;
        bounds.bottom = bounds.top - height;
        bounds.found = true;
    }
    return bounds;
}

// At least one digit is required, so "-" and an empty text fail, and one foreign character, as in
// "12a", rules the text out.
bool TextMeasure::IsANumber(const std::string& text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != ' ' && c != '/' && c != '+' && c != '-' && c != '%' && c != '.' && c != ',') return false;
    }
    return digit;
}
