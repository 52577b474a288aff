// Fixed texts on scene objects: the translation appears each time the object is switched on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderers.h"
#include "game/localisation/TextController111.h"
#include "game/localisation/Utf8Text.h"
#include "localisation/LocalisationFixture.h"

namespace {

using TextType = TextController111::TextType;

// Runs the label component against a small table and checks the text that ends up in the mesh.
// MakeText builds a label while it is switched off, and SetActive(true) then makes the controller
// look up its code in the current language and apply the upper or lower case. The table and
// languageID must therefore be set before the switch. Lines end with a line feed and fields are
// split by ##: key, note, then languages 10 and 11. Row 0 has empty cells and answers for unknown
// keys.
const std::string kTable =
    "missing##n####\n"
    "play##n##Play Now##Играть сейчас\n"
    "onlyEnglish##n##Only English\n"
    "Club1##n##A Club\n";

struct TextController111Test : LocalisationFixture {
    // An object that is switched off while it is set up, as the scene builds its screens.
    SceneObject* MakeText(const std::string& code, TextType type, TextController111** controller) {
        SceneObject* object = NewSceneObject("Label");
        // Has to come before the controller is added. On an active object the controller would act
        // at once, before its code and type are assigned.
        object->SetActive(false);
        object->AddComponent<TextMesh>()->text = "placeholder";
        *controller = object->AddComponent<TextController111>();
        (*controller)->textCode = code;
        (*controller)->textType = type;
        return object;
    }
    // Reads the mesh itself, so the tests see what the label displays and not what the controller
    // holds.
    static std::string Shown(SceneObject* object) { return object->GetComponent<TextMesh>()->text; }
};

TEST_F(TextController111Test, ShowsTheTranslationWhenSwitchedOn) {
    struct Case {
        std::string code;
        TextType type;
        int32_t languageID;
        std::string expected;
    };
    // Club5 has no line in the table: it is first mapped to Club1, whose text "A Club" then
    // becomes "a club".
    const std::vector<Case> cases = {
        {"play", TextType::common, 10, "Play Now"},
        {"play", TextType::allUpperCase, 10, "PLAY NOW"},
        {"play", TextType::allLowerCase, 10, "play now"},
        {"play", TextType::common, 11, "Играть сейчас"},
        {"play", TextType::allUpperCase, 11, "ИГРАТЬ СЕЙЧАС"},
        {"onlyEnglish", TextType::allUpperCase, 11, ""},  // a missing cell shows nothing
        {"nobodyHasThisKey", TextType::common, 10, ""},   // row 0, left empty
        {"Club5", TextType::allLowerCase, 10, "a club"},  // through the item-name mapping
    };
    LoadTable(kTable);
    for (const Case& c : cases) {
        gameData->languageID = c.languageID;
        TextController111* controller = nullptr;
        SceneObject* object = MakeText(c.code, c.type, &controller);
        EXPECT_EQ(Shown(object), "placeholder") << "nothing happens while the object is off";
        object->SetActive(true);
        EXPECT_EQ(Shown(object), c.expected) << c.code << " in language " << c.languageID;
        EXPECT_EQ(controller->thisTextMesh.get(), object->GetComponent<TextMesh>());
    }
    // An empty cell and an unknown key are ordinary results and leave no log line.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextController111Test, ANewLanguageShowsWhenTheObjectIsSwitchedOnAgain) {
    LoadTable(kTable);
    TextController111* controller = nullptr;
    SceneObject* object = MakeText("play", TextType::common, &controller);
    object->SetActive(true);
    EXPECT_EQ(Shown(object), "Play Now");
    gameData->languageID = 11;
    EXPECT_EQ(Shown(object), "Play Now") << "an object that stays on keeps its text";
    // The text is refreshed by switching on, so the label has to go off first to pick up the new
    // language.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Shown(object), "Играть сейчас");
}

TEST_F(TextController111Test, ATextMeshAddedLaterIsFoundOnTheNextSwitch) {
    LoadTable(kTable);
    SceneObject* object = NewSceneObject("Label");
    // Unlike in MakeText the object is active, so the controller runs straight away with no mesh
    // and an empty code, which is the message expected next.
    TextController111* controller = object->AddComponent<TextController111>();
    EXPECT_TRUE(Log::Contains("ERROR! no text mesh for the text \"\" on Label"));
    controller->textCode = "play";
    object->AddComponent<TextMesh>();
    object->SetActive(false);
    object->SetActive(true);
    // The failed search was not final, since the controller looked for the mesh again. No type is
    // set here, and the text keeps its mixed case.
    EXPECT_EQ(Shown(object), "Play Now");
}

TEST_F(TextController111Test, WithoutATableTheTextIsEmpty) {
    TextController111* controller = nullptr;
    SceneObject* object = MakeText("play", TextType::allUpperCase, &controller);
    object->SetActive(true);  // creates the table component, which finds no asset
    EXPECT_EQ(Shown(object), "");
    EXPECT_TRUE(Log::Contains("not found in the asset folder"));
}

TEST_F(TextController111Test, AGameLabelFromTheGameAssetInCapitals) {
    LoadGameTable();
    TextController111* controller = nullptr;
    SceneObject* object = MakeText("play", TextType::allUpperCase, &controller);
    object->SetActive(true);
    // Needed because an empty text equals its own upper case and would pass the next check.
    EXPECT_FALSE(Shown(object).empty());
    // Compares the label with its own capitals, so the test holds whatever the asset's wording is.
    EXPECT_EQ(Shown(object), Utf8Text::ToUpper(Shown(object)));
}

}  // namespace
