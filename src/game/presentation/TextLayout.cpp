#include "game/presentation/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "game/localisation/Languages.h"
#include "game/localisation/TextController111.h"
#include "game/progression/GameData.h"

namespace {
int32_t CurrentLanguage() {
    GameData* data = GameData::Instance();
    return data ? data->languageID : 10;
}

// Text lengths count UTF-16 units, as the limit was meant for; characters outside the basic
// plane count twice.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t bytes = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

std::vector<std::string> Utf8Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t bytes = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + bytes > text.size()) bytes = text.size() - i;
        characters.push_back(text.substr(i, bytes));
        i += bytes;
    }
    return characters;
}
}  // namespace

void SharpTextOnStart::ChangeValues() {
    float size = sizeInUnits;
    if (CurrentLanguage() == 20) size = sizeInUnits / 1.4f;
    Camera* camera = Camera::main();
    if (camera && camera->orthographicSize > 0)
        sharpness = static_cast<float>(Screen::height()) / (smoothCoef * camera->orthographicSize);
    else
        sharpness = 33.23077f;
    if (!textMesh) textMesh = GetComponent<TextMesh>();
    if (!textMesh) return;
    // The font size is a whole number; on a small window (few pixels per unit) rounding it would
    // change the text's height by a third, or round a small text away to nothing. The character
    // size makes up the rest, so the text is exactly sizeInUnits tall at any window size.
    const int fontSize = std::max(1, static_cast<int>(std::lround(size * sharpness)));
    textMesh->fontSize = fontSize;
    float characterSize = size / static_cast<float>(fontSize);
    if (characterSize > 0 && characterSize < 1000) textMesh->characterSize = characterSize;
}

void SortingOrderForText::ApplySortingOrder() {
    if (auto* text = GetComponent<TextMesh>()) text->sortingOrder = sortingOrder1;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->sortingOrder = sortingOrder1;
}

int32_t Wrapping::LimitForLanguage(int32_t limit, int32_t languageID) {
    // A Japanese or Chinese character is about as wide as two Latin letters (Hangul nearly so);
    // Japanese is also drawn smaller (SharpTextOnStart), so its lines hold a few more.
    if (languageID == 18) return static_cast<int32_t>(limit / 1.2);
    if (languageID == 20) return static_cast<int32_t>(limit / 1.5);
    if (languageID == 19 || languageID == 21 || languageID == 22) return static_cast<int32_t>(limit / 2.0);
    return limit;
}

void Wrapping::SetUp() {
    if (!textMesh) textMesh = GetComponent<TextMesh>();
    maxNumberOfSymbols = maxNumberOfSymbolsInALine;
    isSetUp_ = true;
}

void Wrapping::OnEnable() {
    SetUp();
    maxNumberOfSymbols = LimitForLanguage(maxNumberOfSymbolsInALine, CurrentLanguage());
    if (!GetComponent<TextController111>()) WrapText();
}

namespace {
// A text's own line breaks stay: each paragraph is wrapped on its own.
template <typename WrapOne>
std::string ByParagraphs(const std::string& text, WrapOne wrapOne) {
    std::string wrapped;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        wrapped += wrapOne(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return wrapped;
        wrapped += '\n';
        start = end + 1;
    }
}

std::string WrapParagraphByWords(const std::string& text, int32_t limit) {
    std::string finished, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t space = text.find(' ', start);
        std::string word = text.substr(start, space == std::string::npos ? std::string::npos : space - start);
        if (word == "%%") {
            finished += line + "\n";
            line.clear();
        } else if (static_cast<int32_t>(Utf16Length(line + " " + word)) > limit) {
            finished += line + "\n";
            line = word;
        } else {
            line = line.empty() ? word : line + " " + word;
        }
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return finished + line;
}

// Marks that close a phrase never open a line in Japanese or Chinese: they stay at the end of
// the line before, even one past the limit.
bool ClosesAPhrase(const std::string& character) {
    static const char* const marks[] = {"。", "、", "，", "．", "！", "？", "：", "；", "）", "」", "』", "】", "〉", "》",
                                        "ー", "…", "・", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ",
                                        "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "!", "?", ")", ".", ",", ":", ";", "%"};
    for (const char* mark : marks)
        if (character == mark) return true;
    return false;
}

bool IsWordCharacter(const std::string& character) {
    if (character.size() != 1) return false;
    const unsigned char c = static_cast<unsigned char>(character[0]);
    return std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '\'' || c == '+';
}

// Characters, with runs of Latin letters and digits ("10000", "2/3", "CC") kept as one piece so a
// number never breaks in two; a run longer than a whole line is split after all.
std::vector<std::string> CharacterPieces(const std::string& text, int32_t limit) {
    std::vector<std::string> pieces;
    for (const std::string& character : Utf8Characters(text)) {
        if (character == "%") continue;
        if (!pieces.empty() && IsWordCharacter(character) && IsWordCharacter(Utf8Characters(pieces.back()).back()) &&
            static_cast<int32_t>(Utf16Length(pieces.back())) + 2 < limit)
            pieces.back() += character;
        else
            pieces.push_back(character);
    }
    return pieces;
}

std::string WrapParagraphByCharacters(const std::string& text, int32_t limit) {
    std::string finished, line;
    for (const std::string& piece : CharacterPieces(text, limit)) {
        if (!line.empty() && static_cast<int32_t>(Utf16Length(line + " " + piece)) > limit) {
            if (ClosesAPhrase(piece)) {
                line += piece;
                continue;
            }
            finished += line + "\n";
            line = piece == " " ? std::string() : piece;  // no line opens with a space
        } else {
            line += piece;
        }
    }
    return finished + line;
}
}  // namespace

std::string Wrapping::WrapByWords(const std::string& text, int32_t limit) { return ByParagraphs(text, [limit](const std::string& paragraph) { return WrapParagraphByWords(paragraph, limit); }); }

std::string Wrapping::WrapByCharacters(const std::string& text, int32_t limit) {
    return ByParagraphs(text, [limit](const std::string& paragraph) { return WrapParagraphByCharacters(paragraph, limit); });
}

std::string Wrapping::WrapForLanguage(const std::string& text, int32_t maxNumberOfSymbolsInALine, int32_t languageID) {
    const int32_t limit = LimitForLanguage(maxNumberOfSymbolsInALine, languageID);
    return Languages::WrapsByCharacters(languageID) ? WrapByCharacters(text, limit) : WrapByWords(text, limit);
}

std::string Wrapping::WrapForCurrentLanguage(const std::string& text, int32_t maxNumberOfSymbolsInALine) {
    return WrapForLanguage(text, maxNumberOfSymbolsInALine, CurrentLanguage());
}

void Wrapping::WrapText() {
    if (!isSetUp_) SetUp();
    if (!textMesh) return;
    int32_t language = CurrentLanguage();
    // The language may have changed since the component was enabled (a translated text is set
    // by its TextController111, which can run first).
    maxNumberOfSymbols = LimitForLanguage(maxNumberOfSymbolsInALine, language);
    const std::string given = !lastWrappedText_.empty() && textMesh->text == lastWrappedText_ ? lastGivenText_ : textMesh->text;
    lastGivenText_ = given;
    if (Languages::WrapsByCharacters(language))
        lastWrappedText_ = WrapByCharacters(given, maxNumberOfSymbols);
    else
        lastWrappedText_ = WrapByWords(given, maxNumberOfSymbols);
    textMesh->text = lastWrappedText_;
}
