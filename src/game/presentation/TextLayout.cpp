#include "game/presentation/TextLayout.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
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
    textMesh->fontSize = static_cast<int>(std::lround(size * sharpness));
    float characterSize = 1.0f / sharpness;
    if (characterSize > 0 && characterSize < 1000) textMesh->characterSize = characterSize;
}

void SortingOrderForText::ApplySortingOrder() {
    if (auto* text = GetComponent<TextMesh>()) text->sortingOrder = sortingOrder1;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->sortingOrder = sortingOrder1;
}

int32_t Wrapping::LimitForLanguage(int32_t limit, int32_t languageID) {
    if (languageID == 18 || languageID == 20) return static_cast<int32_t>(limit / 1.2);
    if (languageID == 19 || languageID == 21 || languageID == 22) return static_cast<int32_t>(limit / 1.6);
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

std::string Wrapping::WrapByWords(const std::string& text, int32_t limit) {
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

std::string Wrapping::WrapByCharacters(const std::string& text, int32_t limit) {
    std::string finished, line;
    for (const std::string& character : Utf8Characters(text)) {
        if (character == "%") continue;
        if (static_cast<int32_t>(Utf16Length(line + " " + character)) > limit) {
            finished += line + "\n";
            line = character;
        } else {
            line += character;
        }
    }
    return finished + line;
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
    if (language == 20 || language == 21 || language == 22)
        lastWrappedText_ = WrapByCharacters(given, maxNumberOfSymbols);
    else
        lastWrappedText_ = WrapByWords(given, maxNumberOfSymbols);
    textMesh->text = lastWrappedText_;
}
