#include "game/presentation/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/TextMeasure.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/Languages.h"
#include "game/localisation/ScreenElements.h"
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
    // Every language is drawn at the same height: the Japanese face is no larger than the
    // Chinese and Korean ones, so it is not made smaller (a Japanese player reads text as tall as
    // everyone else's, and a Latin name on the language list keeps its size).
    const float size = sizeInUnits;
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
    FitTextToWidth::FitTextOf(gameObject());
}

void FitTextToWidth::FitText() {
    if (!textMesh) textMesh = GetComponent<TextMesh>();
    if (!textMesh) return;
    // A size set since the last fit (a new language's size, a panel's own) is the one to keep
    // when the text fits.
    if (textMesh->characterSize != fittedCharacterSize_) givenCharacterSize_ = textMesh->characterSize;
    float size = givenCharacterSize_;
    if (maxWidthInUnits > 0 && !textMesh->text.empty() && givenCharacterSize_ > 0) {
        LanguageFonts::ChooseNowIfTheLanguageChanged();
        const Scene* scene = Scene::Current();
        const std::shared_ptr<const TextFonts> fonts = scene ? scene->textFonts : nullptr;
        const float scale = std::fabs(gameObject()->lossyScale().x);
        if (textMesh->text != measuredText_ || givenCharacterSize_ != measuredSize_ || scale != measuredScale_ ||
            textMesh->fontIndex != measuredFontIndex_ || fonts != measuredFonts_) {
            textMesh->characterSize = givenCharacterSize_;
            measuredWidth_ = scale > 0 ? TextMeasure::WidthOf(*textMesh) / scale : 0;
            measuredText_ = textMesh->text;
            measuredSize_ = givenCharacterSize_;
            measuredScale_ = scale;
            measuredFontIndex_ = textMesh->fontIndex;
            measuredFonts_ = fonts;
        }
        if (measuredWidth_ > maxWidthInUnits) size = givenCharacterSize_ * maxWidthInUnits / measuredWidth_;
    }
    textMesh->characterSize = size;
    fittedCharacterSize_ = size;
}

void FitTextToWidth::InstallAsTextFitter() { ScreenElements::SetTextFitter(&FitTextOf); }

void FitTextToWidth::FitTextOf(SceneObject* object) {
    if (!object) return;
    if (auto* fit = object->GetComponent<FitTextToWidth>(); fit && fit->enabled()) fit->FitText();
}

void SortingOrderForText::ApplySortingOrder() {
    if (auto* text = GetComponent<TextMesh>()) text->sortingOrder = sortingOrder1;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->sortingOrder = sortingOrder1;
}

int32_t Wrapping::LimitForLanguage(int32_t limit, int32_t languageID) {
    // A Japanese or Chinese character is about as wide as two Latin letters (Hangul nearly so),
    // and all are drawn at the same height.
    if (languageID == 18) return static_cast<int32_t>(limit / 1.2);
    if (languageID == 19 || languageID == 20 || languageID == 21 || languageID == 22) return static_cast<int32_t>(limit / 2.0);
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

bool IsDigit(const std::string& character) { return character.size() == 1 && std::isdigit(static_cast<unsigned char>(character[0])); }

// Marks that open a phrase never end a line: "（0/10000）" keeps its bracket.
bool OpensAPhrase(const std::string& character) {
    static const char* const marks[] = {"(", "（", "「", "『", "【", "〈", "《", "[", "“", "‘"};
    for (const char* mark : marks)
        if (character == mark) return true;
    return false;
}

// The pieces a line may end after, for texts without spaces between their words: any two
// characters may part, except that a run of Latin letters and digits ("10000", "2/3", "CC")
// stays whole, a number keeps the counter word after it ("2枚", "3回"), an opening mark stays
// with what it opens, a closing mark with what it closes, and a space with the word before it.
std::vector<std::string> BreakablePieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::string previous;
    for (const std::string& character : Utf8Characters(text)) {
        if (character == "%") continue;  // the table's line-break marker has no place here
        const bool joins = !pieces.empty() && (OpensAPhrase(previous) || ClosesAPhrase(character) || character == " " ||
                                               (IsWordCharacter(previous) && IsWordCharacter(character)) ||
                                               (IsDigit(previous) && character != " "));
        if (joins)
            pieces.back() += character;
        else
            pieces.push_back(character);
        previous = character;
    }
    return pieces;
}

// What a line or a piece takes of the limit: spaces and closing marks at its end may hang past it.
int32_t MeasuredLength(const std::string& text) {
    std::vector<std::string> characters = Utf8Characters(text);
    while (!characters.empty() && (characters.back() == " " || ClosesAPhrase(characters.back()))) characters.pop_back();
    int32_t length = 0;
    for (const std::string& character : characters) length += static_cast<int32_t>(Utf16Length(character));
    return length;
}

std::string WithoutTrailingSpaces(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Fills lines greedily; as the wrapping by characters always did, a line holds at most the
// limit minus one.
std::vector<std::string> FillLines(const std::vector<std::string>& pieces, int32_t limit) {
    std::vector<std::string> lines(1);
    for (const std::string& piece : pieces) {
        const int32_t length = MeasuredLength(piece);
        if (MeasuredLength(lines.back()) + 1 + length <= limit || (lines.back().empty() && length == 0)) {
            lines.back() += piece;
            continue;
        }
        if (!lines.back().empty()) lines.emplace_back();
        if (piece.find_first_not_of(' ') == std::string::npos) continue;  // no line opens with a space
        if (1 + length <= limit) {
            lines.back() += piece;
            continue;
        }
        // A piece longer than a whole line is cut after all, a character at a time.
        for (const std::string& character : Utf8Characters(piece)) {
            if (!lines.back().empty() && !ClosesAPhrase(character) &&
                MeasuredLength(lines.back()) + 1 + static_cast<int32_t>(Utf16Length(character)) > limit)
                lines.emplace_back();
            lines.back() += character;
        }
    }
    for (std::string& line : lines) line = WithoutTrailingSpaces(line);
    return lines;
}

// A last line of one or two characters (a lone "する。") reads as left behind: the lines are
// filled a little shorter, as long as that needs no extra line.
constexpr int32_t kShortestLastLine = 3;

std::string WrapParagraphByCharacters(const std::string& text, int32_t limit) {
    const std::vector<std::string> pieces = BreakablePieces(text);
    std::vector<std::string> lines = FillLines(pieces, limit);
    for (int32_t shorter = limit - 1; lines.size() > 1 && MeasuredLength(lines.back()) < kShortestLastLine &&
                                      shorter > limit / 2;
         --shorter) {
        std::vector<std::string> balanced = FillLines(pieces, shorter);
        if (balanced.size() > lines.size()) break;
        lines = balanced;
    }
    std::string wrapped;
    for (size_t i = 0; i < lines.size(); ++i) wrapped += (i ? "\n" : "") + lines[i];
    return wrapped;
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
