#pragma once
// Text on a world-space camera: crisp sizing (SharpTextOnStart), drawing order
// (SortingOrderForText), line wrapping of translated texts by words or, for Japanese and
// Chinese, by characters (Wrapping), and labels drawn smaller where a language's word would run
// past its button (FitTextToWidth).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Renderers.h"
#include "engine/TextFonts.h"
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

// Keeps a text's widest line within `maxWidthInUnits` (in the object's own units, before its
// scale): a text that would run past it is drawn smaller, just enough to fit, and one that fits
// keeps the size it was given. The text is measured as it is drawn (TextMeasure, in the scene's
// fonts for the player's language). It fits when it is switched on and whenever its text or size
// is set through the game's ways of setting them (SharpTextOnStart, TextController111,
// ScreenElements::SetText); code that writes the mesh itself calls FitText.
class FitTextToWidth : public TranslatedTextLayout {
public:
    float maxWidthInUnits = 0;  // 0: no limit
    TextMesh* textMesh = nullptr;

    void FitText();
    // Fits the text of the object's FitTextToWidth, if it has one.
    static void FitTextOf(SceneObject* object);
    // Makes FitTextOf what fits a text set through ScreenElements::SetText; done when the scene
    // is built (InstallGameServices).
    static void InstallAsTextFitter();
    // A new translation is fitted as soon as it is written.
    void LayOutTranslatedText() override { FitText(); }

protected:
    void OnEnable() override { FitText(); }

private:
    float givenCharacterSize_ = 0;    // the size the text was given, before fitting
    float fittedCharacterSize_ = -1;  // the size fitting set last
    // What the last measure was made of, so a text switched on again unchanged is not measured anew.
    std::string measuredText_;
    float measuredSize_ = 0, measuredWidth_ = 0, measuredScale_ = 0;
    int measuredFontIndex_ = -1;
    std::shared_ptr<const TextFonts> measuredFonts_;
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

    // Wrapped first, then fitted to its width if it has one to fit.
    void LayOutTranslatedText() override {
        WrapText();
        FitTextToWidth::FitTextOf(gameObject());
    }

protected:
    void OnEnable() override;

private:
    void SetUp();
    bool isSetUp_ = false;
    std::string lastGivenText_;
    std::string lastWrappedText_;
};
