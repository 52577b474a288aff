#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/Screen.h"
#include "engine/TextMeasure.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/GameData.h"
#include "game/scene/GameServices.h"

namespace {
TEST(Wrapping, ByWords) {
    struct Case {
        const char* text;
        int limit;
        const char* wrapped;
    };
    const Case cases[] = {
        {"abc def ghi", 10, "abc def\nghi"},
        {"abc %% def", 10, "abc\ndef"},
        {"abcdefghij k", 10, "\nabcdefghij\nk"},  // a first word as long as the limit opens with an empty line
        {"one", 10, "one"},
        {"", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrapping::WrapByWords(c.text, c.limit), c.wrapped) << c.text;
}

TEST(Wrapping, ByCharactersInLinesOfOneLessThanTheLimit) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "\xE3\x81\x82";  // a Japanese letter, 3 bytes, 1 unit
    std::string wrapped = Wrapping::WrapByCharacters(text, 10);
    size_t first = wrapped.find('\n'), second = wrapped.find('\n', first + 1);
    EXPECT_EQ(first / 3, 9u);
    EXPECT_EQ((second - first - 1) / 3, 9u);
    EXPECT_EQ((wrapped.size() - second - 1) / 3, 7u);
    EXPECT_EQ(Wrapping::WrapByCharacters("a%b", 10), "ab");
}

TEST(Wrapping, LimitsPerLanguage) {
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 10), 30);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 18), 25);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 20), 15);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 19), 15);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 21), 15);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 22), 15);
}

TEST(Wrapping, ATextsOwnLineBreaksStayAndStartTheCountAgain) {
    EXPECT_EQ(Wrapping::WrapByWords("Title\nabc def ghi", 10), "Title\nabc def\nghi");
    const std::string kana = "\xE3\x81\x82";  // あ
    std::string eight;
    for (int i = 0; i < 8; ++i) eight += kana;
    EXPECT_EQ(Wrapping::WrapByCharacters(kana + "\n" + eight, 6), kana + "\n" + eight.substr(0, 15) + "\n" + eight.substr(15));
}

TEST(Wrapping, ByCharactersKeepsNumbersWholeAndClosingMarksOnTheirLine) {
    // "あああああ" then a number: the number moves to the next line whole instead of splitting.
    const std::string kana = "\xE3\x81\x82";  // あ
    EXPECT_EQ(Wrapping::WrapByCharacters(kana + kana + kana + kana + "10000", 8), kana + kana + kana + kana + "\n10000");
    // A full stop that would open a line stays at the end of the line before it.
    const std::string stop = "\xE3\x80\x82";  // 。
    const std::string three = kana + kana + kana;
    EXPECT_EQ(Wrapping::WrapByCharacters(three + stop + three, 4), three + stop + "\n" + three);
    // No line opens with a space.
    EXPECT_EQ(Wrapping::WrapByCharacters(three + " " + three, 4), three + "\n" + three);
}

TEST(Wrapping, ByCharactersKeepsWhatBelongsTogetherAndLeavesNoLoneEnding) {
    struct Case {
        const char* text;
        int limit;
        const char* wrapped;
    };
    const Case cases[] = {
        // A number keeps its counter word: "2枚" moves down whole.
        {"ああああああ2枚です", 8, "ああああああ\n2枚です"},
        // An opening bracket never ends a line: it moves down with the count it opens.
        {"合成制造物品（0/1000）", 9, "合成制造物品\n（0/1000）"},
        // A last line of one or two characters is avoided by filling the lines a little shorter.
        {"ボタンを押してから決定する。", 13, "ボタンを押してから決\n定する。"},
        // ... but never at the cost of another line.
        {"あいうえおかき", 4, "あいう\nえおか\nき"},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrapping::WrapByCharacters(c.text, c.limit), c.wrapped) << c.text;
}

TEST(Wrapping, TextsThatCodeComposesWrapTheWayTheirLanguageDoes) {
    const std::string kana = "\xE3\x81\x82";
    std::string japanese;
    for (int i = 0; i < 12; ++i) japanese += kana;
    // Japanese has no spaces to break at, so it wraps by characters (12 / 2 = 6 a line).
    EXPECT_NE(Wrapping::WrapForLanguage(japanese, 12, 20).find('\n'), std::string::npos);
    EXPECT_EQ(Wrapping::WrapForLanguage(japanese, 12, 10), "\n" + japanese);  // by words: one word too long for a line
    EXPECT_EQ(Wrapping::WrapForLanguage("abc def ghi", 10, 13), "abc def\nghi");
}

TEST(SharpText, FontSizeMatchesThePixelDensity) {
    Screen::SetSize(1080, 1920);
    EngineFixture fixture;
    NewSceneObject("camera")->AddComponent<Camera>()->orthographicSize = 2.8888889f;
    SceneObject* object = NewSceneObject("text");
    object->SetActive(false);
    auto* mesh = object->AddComponent<TextMesh>();
    auto* sharp = object->AddComponent<SharpTextOnStart>();
    sharp->textMesh = mesh;
    sharp->sizeInUnits = 1;
    object->SetActive(true);
    EXPECT_NEAR(sharp->sharpness, 33.23f, 0.01f);
    EXPECT_EQ(mesh->fontSize, 33);
    EXPECT_NEAR(mesh->lineHeightInUnits(), 1.0f, 0.001f);
    // A small window: few pixels per unit, yet the text keeps its height and never vanishes.
    Screen::SetSize(540, 960);
    sharp->sizeInUnits = 0.02f;
    sharp->ChangeValues();
    EXPECT_EQ(mesh->fontSize, 1);
    EXPECT_NEAR(mesh->lineHeightInUnits(), 0.02f, 0.0001f);
    sharp->sizeInUnits = 0.093f;  // 1.54 at this density, which would round to 2: a third too tall
    sharp->ChangeValues();
    EXPECT_NEAR(mesh->lineHeightInUnits(), 0.093f, 0.0001f);
    Screen::SetSize(1080, 1920);
}
}  // namespace

namespace {
TEST(Wrapping, AWrappedTextShownAgainKeepsItsLines) {
    EngineFixture fixture;
    SceneObject* object = NewSceneObject("text");
    object->SetActive(false);
    auto* mesh = object->AddComponent<TextMesh>();
    auto* wrapping = object->AddComponent<Wrapping>();
    wrapping->maxNumberOfSymbolsInALine = 10;
    mesh->text = "abc def ghi";
    object->SetActive(true);
    EXPECT_EQ(mesh->text, "abc def\nghi");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(mesh->text, "abc def\nghi");
    // A new text is wrapped from itself.
    mesh->text = "one two three";
    wrapping->WrapText();
    EXPECT_EQ(mesh->text, "one two\nthree");
}

TEST(SortingOrderForText, TheSceneValueIsAppliedWhenTheObjectStarts) {
    EngineFixture fixture;
    SceneObject* object = NewSceneObject("text");
    auto* mesh = object->AddComponent<TextMesh>();
    auto* order = object->AddComponent<SortingOrderForText>();
    order->sortingOrder1 = 77;  // filled after the component was added, as the scene does
    fixture.Frames(1);
    EXPECT_EQ(mesh->sortingOrder, 77);
}

// A label is drawn smaller only when it would be wider than its room, just enough to fit, and
// takes its own size back when a shorter text follows; a size set anew is the one it keeps.
TEST(FitTextToWidth, ALongTextIsDrawnJustSmallEnoughAndAShortOneKeepsItsSize) {
    EngineFixture fixture;
    SceneObject* object = NewSceneObject("label");
    object->SetActive(false);
    auto* mesh = object->AddComponent<TextMesh>();
    mesh->fontSize = 20;
    mesh->characterSize = 0.01f;  // 0.2 units tall
    auto* fit = object->AddComponent<FitTextToWidth>();
    fit->maxWidthInUnits = 1.0f;
    mesh->text = "Short";
    object->SetActive(true);
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.01f);

    mesh->text = "A label far too long for its button";
    fit->FitText();
    EXPECT_NEAR(TextMeasure::WidthOf(*mesh), 1.0f, 1e-4f);
    EXPECT_LT(mesh->characterSize, 0.01f);

    mesh->text = "Short";
    fit->FitText();
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.01f) << "the given size comes back";

    // The object's own scale counts: the room is in its own units.
    object->localScale = {2, 2, 1};
    mesh->text = "A label far too long for its button";
    fit->FitText();
    EXPECT_NEAR(TextMeasure::WidthOf(*mesh), 2.0f, 1e-4f);
    object->localScale = {1, 1, 1};

    mesh->characterSize = 0.005f;  // a new size, set by its owner
    mesh->text = "Short";
    fit->FitText();
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.005f);
}

// A label whose text is set through ScreenElements (as the rules and the screens set theirs) is
// fitted in the same call, by the fitting the scene's services install.
TEST(FitTextToWidth, ATextSetThroughScreenElementsIsFitted) {
    EngineFixture fixture;
    InstallGameServices();
    SceneObject* object = NewSceneObject("label");
    auto* mesh = object->AddComponent<TextMesh>();
    mesh->fontSize = 20;
    mesh->characterSize = 0.01f;
    object->AddComponent<FitTextToWidth>()->maxWidthInUnits = 1.0f;
    ScreenElements::SetText(object, "A label far too long for its button");
    EXPECT_NEAR(TextMeasure::WidthOf(*mesh), 1.0f, 1e-4f);
    ScreenElements::SetText(object, "Short");
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.01f);
}

// SharpTextOnStart sizes a text for the screen and then lets it fit its room.
TEST(FitTextToWidth, FitsAgainAfterSharpTextSizesTheText) {
    Screen::SetSize(1080, 1920);
    EngineFixture fixture;
    NewSceneObject("camera")->AddComponent<Camera>()->orthographicSize = 2.8888889f;
    SceneObject* object = NewSceneObject("label");
    object->SetActive(false);
    auto* mesh = object->AddComponent<TextMesh>();
    mesh->text = "A label far too long for its button";
    auto* sharp = object->AddComponent<SharpTextOnStart>();
    sharp->sizeInUnits = 0.2f;
    auto* fit = object->AddComponent<FitTextToWidth>();
    fit->maxWidthInUnits = 1.0f;
    object->SetActive(true);
    EXPECT_NEAR(TextMeasure::WidthOf(*mesh), 1.0f, 1e-4f);
    sharp->sizeInUnits = 0.1f;
    sharp->ChangeValues();
    EXPECT_NEAR(TextMeasure::WidthOf(*mesh), 1.0f, 1e-4f) << "still too long at half the size";
    mesh->text = "Short";
    sharp->ChangeValues();
    EXPECT_NEAR(mesh->lineHeightInUnits(), 0.1f, 1e-4f);
}

// Japanese is drawn as tall as every other language.
TEST(SharpText, EveryLanguageIsDrawnAtTheSameHeight) {
    Screen::SetSize(1080, 1920);
    EngineFixture fixture;
    NewSceneObject("camera")->AddComponent<Camera>()->orthographicSize = 2.8888889f;
    auto* data = NewSceneObject("data")->AddComponent<GameData>();
    SceneObject* object = NewSceneObject("text");
    auto* mesh = object->AddComponent<TextMesh>();
    auto* sharp = object->AddComponent<SharpTextOnStart>();
    sharp->sizeInUnits = 0.2f;
    for (int32_t language : {10, 19, 20, 21}) {
        data->languageID = language;
        sharp->ChangeValues();
        EXPECT_NEAR(mesh->lineHeightInUnits(), 0.2f, 1e-4f) << language;
    }
}
}  // namespace
