#pragma once
// Text on a world-space camera: crisp sizing (SharpTextOnStart), drawing order
// (SortingOrderForText), and line wrapping of translated texts by words or, for Japanese and
// Chinese, by characters (Wrapping).
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Renderers.h"
#include "game/localisation/TranslatedTextLayout.h"

class SharpTextOnStart : public Component {
public:
    float sizeInUnits = 1;
    TextMesh* textMesh = nullptr;
    float sharpness = 0;
    float smoothCoef = 20;

    // Font size matching the screen's pixel density, scaled back so the height stays sizeInUnits.
    // Without a text mesh set, the one on its own object is sized.
    void ChangeValues();

protected:
    void OnEnable() override { ChangeValues(); }
};

class SortingOrderForText : public Component {
public:
    int32_t sortingOrder1 = 0;

    // The object's text or picture takes sortingOrder1.
    void ApplySortingOrder();

protected:
    // A scene built in code fills sortingOrder1 after adding the component, so the order is
    // applied again once the object starts.
    void Awake() override { ApplySortingOrder(); }
    void Start() override { ApplySortingOrder(); }
};

class Wrapping : public TranslatedTextLayout {
public:
    int32_t maxNumberOfSymbolsInALine = 30;
    int32_t maxNumberOfSymbols = 30;
    TextMesh* textMesh = nullptr;

    // Wraps the mesh's text for the player's language. A text this component wrapped before is
    // wrapped again from what it was given, so showing it twice does not break its lines anew.
    void WrapText();
    // The limit for a language: shorter lines for the wide scripts (IDs 18 to 22).
    static int32_t LimitForLanguage(int32_t maxNumberOfSymbolsInALine, int32_t languageID);
    // Both keep the text's own line breaks and wrap each paragraph on its own.
    static std::string WrapByWords(const std::string& text, int32_t limit);
    // Japanese and Chinese: any two characters may part, except that a number or a Latin word
    // stays whole with the counter word after it ("2枚"), an opening mark never ends a line and a
    // closing mark (。、！) never opens one; a last line of one or two characters is avoided by
    // filling the lines a little shorter when that needs no extra line.
    static std::string WrapByCharacters(const std::string& text, int32_t limit);
    // The way a Wrapping component with this line length wraps for a language; for texts that
    // code composes and wraps itself.
    static std::string WrapForLanguage(const std::string& text, int32_t maxNumberOfSymbolsInALine, int32_t languageID);
    static std::string WrapForCurrentLanguage(const std::string& text, int32_t maxNumberOfSymbolsInALine);

    void LayOutTranslatedText() override { WrapText(); }

protected:
    void OnEnable() override;

private:
    void SetUp();
    bool isSetUp_ = false;
    std::string lastGivenText_;
    std::string lastWrappedText_;
};
