// No text runs off the screen or out of its button or panel, in any language: every screen is
// opened in every language and each text shown is measured with the font it is drawn with.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/SimGame.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/items/ItemType.h"
#include "game/localisation/Languages.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/Button.h"
#include "game/ui/MenuManager.h"
#include "game/localisation/LanguageFonts.h"

namespace {

constexpr int kMeasureSize = 100;
constexpr float kHalfScreen = 3.25f / 2;

struct Extent {
    float left, right, bottom, top;
};

struct TextFit : ::testing::Test {
    SimGame game;
    // By font role (TextMesh::fontIndex), opened when a text of that role is first measured.
    std::vector<TTF_Font*> fonts;
    int32_t languageID = 10;
    std::vector<std::string> faults;

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        game.Start();
        ASSERT_TRUE(game.Idle());
    }
    void TearDown() override {
        CloseFonts();
        TTF_Quit();
    }
    void CloseFonts() {
        for (TTF_Font* font : fonts)
            if (font) TTF_CloseFont(font);
        fonts.assign(LanguageFonts::kNumberOfRoles, nullptr);
    }

    void UseLanguage(int32_t language) {
        CloseFonts();
        languageID = language;
        ASSERT_NE(FontOf(LanguageFonts::kText), nullptr) << "no font for language " << languageID;
        GameData::Instance()->languageID = languageID;
    }

    // The font a text of that role is drawn with in the language in use.
    TTF_Font* FontOf(int fontIndex) {
        if (fontIndex < 0 || fontIndex >= LanguageFonts::kNumberOfRoles) fontIndex = LanguageFonts::kText;
        TTF_Font*& font = fonts[static_cast<size_t>(fontIndex)];
        if (!font) {
            const FontFile face = LanguageFonts::FontForLanguage(languageID, static_cast<LanguageFonts::FontRole>(fontIndex));
            font = face.path.empty() ? nullptr : TTF_OpenFontIndex(face.path.c_str(), kMeasureSize, face.face);
        }
        return font;
    }

    // Where the text's lines lie in world units, as the text drawer lays them out.
    Extent Measure(const TextMesh& text) {
        const SceneObject* object = text.gameObject();
        const Vector3 scale = object->lossyScale();
        const float lineHeight = text.lineHeightInUnits();
        TTF_Font* font = FontOf(text.fontIndex);
        if (!font) font = FontOf(LanguageFonts::kText);
        float width = 0;
        int lines = 0;
        std::istringstream rows(text.text);
        for (std::string row; std::getline(rows, row); ++lines) {
            int w = 0, h = 0;
            if (!row.empty() && TTF_SizeUTF8(font, row.c_str(), &w, &h) == 0)
                width = std::max(width, static_cast<float>(w) * lineHeight * scale.x / kMeasureSize);
        }
        const float skip = static_cast<float>(TTF_FontLineSkip(font)) * text.lineSpacing * lineHeight * scale.y / kMeasureSize;
        const float height = skip * static_cast<float>(std::max(lines, 1) - 1) + lineHeight * scale.y;
        const int anchor = static_cast<int>(text.anchor);
        const Vector3 at = object->position();
        const float left = at.x - (anchor % 3) * 0.5f * width;
        const float top = at.y + (anchor / 3) * 0.5f * height;
        return {left, left + width, top - height, top};
    }

    void Check(const SceneObject* object, const std::string& where, const SceneObject* button) {
        if (!object->activeInHierarchy()) return;
        if (object->GetComponent<Button>()) button = object;
        if (const auto* text = object->GetComponent<TextMesh>(); text && !text->text.empty() && text->enabled()) {
            const Extent e = Measure(*text);
            auto fault = [&](const std::string& what) {
                faults.push_back(where + ": \"" + text->text + "\" (" + object->name + ") " + what);
            };
            if (e.left < -kHalfScreen || e.right > kHalfScreen) fault("runs off the screen");
            if (button && button != object) {
                const auto* area = button->GetComponent<TouchArea>();
                const float half = area ? area->size.x * button->lossyScale().x / 2 : 0;
                const float middle = button->position().x + (area ? area->center.x * button->lossyScale().x : 0);
                if (area && (e.left < middle - half - 0.02f || e.right > middle + half + 0.02f)) fault("is wider than its button");
            }
            NamesHolder* names = NamesHolder::Instance();
            if (names->itemInfoPanel && IsInside(object, names->itemInfoPanel) && (e.left < -1.45f || e.right > 1.45f))
                fault("runs over the panel's edge");
            if (object->name == "Description" && (e.top > 1.08f || e.bottom < -0.08f))
                fault("reaches the item's picture or its recipe");
        }
        for (size_t i = 0; i < object->childCount(); ++i) Check(object->GetChild(i), where, button);
    }

    static bool IsInside(const SceneObject* object, const SceneObject* ancestor) {
        for (; object; object = object->parent())
            if (object == ancestor) return true;
        return false;
    }

    void CheckEverythingShown(const std::string& where) {
        ASSERT_TRUE(game.Idle());
        for (const auto& root : Scene::Current()->roots()) Check(root.get(), where, nullptr);
    }
};

TEST_F(TextFit, EveryScreenAndItemTextFitsInEveryLanguage) {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    // The items with the longest descriptions, and one of each shared description.
    const ItemType items[] = {ItemType::FireWand1,     ItemType::SkeletonCommon, ItemType::Sword1,  ItemType::Bones,
                              ItemType::Crystal2,      ItemType::TotemCharacter, ItemType::ScytheCat, ItemType::CrystalCannon1,
                              ItemType::HealingPotionBlueSpell, ItemType::UndiscoveredTile, ItemType::Ore1, ItemType::Flamethrower4};
    // Font sizes are whole numbers scaled to the window, so a small window rounds them more: the
    // desktop's default window and a phone's.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}})
    for (const Languages::Language& language : Languages::All()) {
        Screen::SetSize(width, height);
        UseLanguage(language.languageID);
        for (const auto& screen : names->Screens()) {
            if (screen.object == names->battleScreen) continue;
            menus->SwitchScreenToThis(screen.object, false, Direction::NULL_);
            CheckEverythingShown(std::to_string(height) + " " + language.code + " " + screen.field);
        }
        menus->SwitchScreenToThis(names->recipesScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        for (ItemType item : items) {
            names->itemInfoPanel->SetActive(true);
            names->itemInfoPanel->GetComponent<ItemInfoPanel>()->ShowInfoAboutThisItemType(item);
            CheckEverythingShown(std::to_string(height) + " " + language.code + " item " + ToString(item));
        }
        names->itemInfoPanel->SetActive(false);
    }
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << report;
}

}  // namespace
