#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/Screen.h"
#include "game/presentation/TextLayout.h"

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
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 20), 25);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 19), 18);
    EXPECT_EQ(Wrapping::LimitForLanguage(30, 22), 18);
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
    EXPECT_NEAR(mesh->lineHeightInUnits(), 33 / 33.23f, 0.01f);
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
}  // namespace
