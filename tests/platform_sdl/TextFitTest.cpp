// No text runs off the screen or out of its button or panel, in any language: every screen is
// opened in every language and each text shown is measured with the font it is drawn with. The
// SDL back end's text measure is installed while the game runs, as in the window, so the labels
// that draw themselves smaller to fit their buttons are laid out as a player sees them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/SimGame.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextMeasure.h"
#include "game/battle/BattleData.h"
#include "game/core/CharacterID.h"
#include "game/core/ItemType.h"
#include "game/items/ItemCreator.h"
#include "game/items/Weapons.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/progression/PowerData.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/progression/AchievementData.h"
#include "game/progression/CharacterData.h"
#include "game/localisation/Languages.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/screens/AchievementsScreen.h"
#include "game/screens/BattlePowerInfoPanel.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/GenericMessagPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/screens/RecipeMessagePanel.h"
#include "game/screens/RecipesScreen.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/MessageManager.h"
#include "game/ui/Button.h"
#include "game/ui/MenuManager.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/TranslationData.h"
#include "game/alchemy/Recipe.h"
#include "platform/sdl/SdlText.h"

namespace {

constexpr int kMeasureSize = 100;
constexpr float kHalfScreen = 3.25f / 2;
// A label keeps this far from its button's rounded ends.
constexpr float kButtonRim = 0.05f;
// Two elements may touch at their edges by this much (world units) without counting as overlapping.
constexpr float kSlack = 0.01f;
// On a phone 390 CSS pixels wide the game's 3.25 units span the screen, 120 pixels a unit: a
// finger needs a control at least 44 pixels in its smaller side, and a number the player reads
// needs to be at least 14 pixels tall.
constexpr float kCssPixelsPerUnit = 390 / 3.25f;
constexpr float kSmallestTouch = 44 / kCssPixelsPerUnit;
constexpr float kSmallestNumber = 14 / kCssPixelsPerUnit;

// A rectangle in world units with y growing upwards, so bottom is below top. The brace
// initialisers in this file rely on the member order left, right, bottom, top.
struct Extent {
    float left, right, bottom, top;
};

// The windows and phones every view is laid out on: the desktop's default window, a phone, a tall
// phone with a notch and a home indicator, and a landscape screen.
struct ScreenCase {
    int width, height;
    Rect safe;  // x, inset from the top, width, height, in pixels
    const char* name;
};
const ScreenCase kScreens[] = {
    {540, 960, {0, 0, 540, 960}, "540x960"},
    {1080, 1920, {0, 0, 1080, 1920}, "1080x1920"},
    {1080, 2400, {0, 132, 1080, 2400 - 132 - 102}, "1080x2400"},
    {1920, 1080, {0, 0, 1920, 1080}, "1920x1080"},
};

void UseScreen(const ScreenCase& screen) {
    Screen::SetSize(screen.width, screen.height);
    Screen::SetSafeArea(screen.safe);
}

bool Overlap(const Extent& a, const Extent& b, float by) {
    return a.left < b.right - by && b.left < a.right - by && a.bottom < b.top - by && b.bottom < a.top - by;
}

bool Inside(const Extent& inner, const Extent& outer, float by) {
    return inner.left >= outer.left - by && inner.right <= outer.right + by && inner.bottom >= outer.bottom - by &&
           inner.top <= outer.top + by;
}

// What one view draws that a player reads or presses: each text with where it lies and the button
// it labels, if any, and each button's touch area.
struct Drawn {
    const SceneObject* object;
    Extent extent;
    const SceneObject* button;  // a text's own button, or the button itself
    bool isText;
    bool scrolls;  // part of a list that scrolls under the screen's bars
    std::string text;
    float lineHeight = 0;  // a text's line height in world units
};

// Where the camera sees and where the safe area lies, in world units.
Extent VisibleWorld() {
    Camera* camera = Camera::main();
    const float h = camera->orthographicSize, w = h * camera->aspect();
    return {-w, w, -h, h};
}
Extent SafeAreaInWorld() {
    Camera* camera = Camera::main();
    const Rect safe = Screen::safeArea();
    // The game reads the safe rectangle's y as the inset from the top.
    const Vector3 low = camera->ScreenToWorldPoint({safe.x, static_cast<float>(Screen::height()) - safe.y - safe.height, 0});
    const Vector3 high = camera->ScreenToWorldPoint({safe.x + safe.width, static_cast<float>(Screen::height()) - safe.y, 0});
    return {low.x, high.x, low.y, high.y};
}

struct TextFit : ::testing::Test {
    // The window's text measure, on a renderer that draws into memory; made before the game so
    // that the scene is built and laid out with it.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlText> sdlText;
    SimGame game;
    // By font role (TextMesh::fontIndex), opened when a text of that role is first measured.
    std::vector<TTF_Font*> fonts;
    int32_t languageID = 10;
    std::vector<std::string> faults;
    // What the view being checked draws, for the checks between its elements.
    std::vector<Drawn> drawn;
    // While set, every text under `panel` must stay inside `plate` (its backing picture).
    const SceneObject* panel = nullptr;
    // Read only while `panel` is set; CheckPanel fills both before it walks the scene.
    Extent plate{};

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        sdlText = std::make_unique<SdlText>(renderer);
        ASSERT_EQ(&TextMeasure::Get(), sdlText.get());
        game.Start();
        ASSERT_TRUE(game.Idle());
    }
    void TearDown() override {
        Screen::ResetSafeArea();
        CloseFonts();
        sdlText.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }
    void CloseFonts() {
        for (TTF_Font* font : fonts)
            if (font) TTF_CloseFont(font);
        fonts.assign(LanguageFonts::kNumberOfRoles, nullptr);
    }

    // The cached fonts belong to the previous language, so they are closed before languageID
    // changes and FontOf opens new ones.
    void UseLanguage(int32_t language) {
        CloseFonts();
        languageID = language;
        // The kText font is the one Measure falls back on when another role has no font, so a
        // language cannot be measured without it.
        ASSERT_NE(FontOf(LanguageFonts::kText), nullptr) << "no font for language " << languageID;
        // The game and the fixture must agree on the language, or texts of one would be measured
        // with the fonts of another.
        GameData::Instance()->languageID = languageID;
    }

    // The font a text of that role is drawn with in the language in use.
    TTF_Font* FontOf(int fontIndex) {
        // An index outside the known roles counts as kText, which also keeps the vector access
        // below in range.
        if (fontIndex < 0 || fontIndex >= LanguageFonts::kNumberOfRoles) fontIndex = LanguageFonts::kText;
        // A reference to the slot, so the assignment below fills the cache and later calls for the
        // same role return the same font.
        TTF_Font*& font = fonts[static_cast<size_t>(fontIndex)];
        if (!font) {
            const FontFile face = LanguageFonts::FontForLanguage(languageID, static_cast<LanguageFonts::FontRole>(fontIndex));
            // An empty path means the role has no font in this language. The slot then stays null
            // and the caller has to cope with a null result. The last argument picks the face
            // within a font file that holds several.
            font = face.path.empty() ? nullptr : TTF_OpenFontIndex(face.path.c_str(), kMeasureSize, face.face);
        }
        return font;
    }

    // Where the text's lines lie in world units, as the text drawer lays them out: each line as
    // wide as the game's text measure says, in the scene's fonts for the language.
    Extent Measure(const TextMesh& text) {
        const SceneObject* object = text.gameObject();
        const Vector3 scale = object->lossyScale();
        const float lineHeight = text.lineHeightInUnits();
        TTF_Font* font = FontOf(text.fontIndex);
        if (!font) font = FontOf(LanguageFonts::kText);
        float width = 0;
        int lines = 0;
        std::istringstream rows(text.text);
        for (std::string row; std::getline(rows, row); ++lines)
            if (!row.empty())
                width = std::max(width, TextMeasure::Get().LineWidthInLineHeights(row, text.fontIndex, Scene::Current()->textFonts) *
                                            lineHeight * scale.x);
        const float skip = static_cast<float>(TTF_FontLineSkip(font)) * text.lineSpacing * lineHeight * scale.y / kMeasureSize;
        const float height = skip * static_cast<float>(std::max(lines, 1) - 1) + lineHeight * scale.y;
        const int anchor = static_cast<int>(text.anchor);
        const Vector3 at = object->position();
        const float left = at.x - (anchor % 3) * 0.5f * width;
        const float top = at.y + (anchor / 3) * 0.5f * height;
        return {left, left + width, top - height, top};
    }

    bool InAScrollingList(const SceneObject* object) const {
        NamesHolder* names = NamesHolder::Instance();
        for (const SceneObject* list : {RecipesScreen::Instance()->recipeTitleAndItemsHolder, AchievementsScreen::Instance()->achievementsHolder})
            if (list && IsInside(object, list)) return true;
        (void)names;
        return false;
    }

    void Check(const SceneObject* object, const std::string& where, const SceneObject* button) {
        if (!object->activeInHierarchy()) return;
        const bool shownHere = !panel || IsInside(object, panel);
        if (object->GetComponent<Button>()) {
            button = object;
            if (const auto* area = object->GetComponent<TouchArea>(); area && area->enabled() && shownHere) {
                const WorldBounds rect = area->Bounds();
                drawn.push_back({object, {rect.left, rect.right, rect.bottom, rect.top}, object, false, InAScrollingList(object), object->name});
            }
        }
        if (const auto* text = object->GetComponent<TextMesh>(); text && !text->text.empty() && text->enabled()) {
            const Extent e = Measure(*text);
            if (shownHere)
                drawn.push_back({object, e, button, true, InAScrollingList(object), text->text,
                                 text->lineHeightInUnits() * std::fabs(object->lossyScale().y)});
            auto fault = [&](const std::string& what) {
                faults.push_back(where + ": \"" + text->text + "\" (" + object->name + ") " + what);
            };
            if (e.left < -kHalfScreen || e.right > kHalfScreen) fault("runs off the screen");
            if (button && button != object) {
                const auto* area = button->GetComponent<TouchArea>();
                if (area && (e.left < area->Bounds().left + kButtonRim || e.right > area->Bounds().right - kButtonRim))
                    fault("is wider than its button");
                // An icon on the button, such as the contracts' scroll, stays clear of its label.
                for (size_t i = 0; i < button->childCount(); ++i) {
                    const SceneObject* child = button->GetChild(i);
                    const auto* sprite = child->GetComponent<SpriteRenderer>();
                    const bool icon = child->name == "Coin" || child->name.find("Icon") != std::string::npos;
                    if (!icon || !child->activeInHierarchy() || !sprite || !sprite->enabled() || !sprite->sprite) continue;
                    const Extent picture = SpriteExtent(*child, *sprite);
                    if (e.left < picture.right - 0.01f && picture.left < e.right - 0.01f && e.bottom < picture.top && picture.bottom < e.top)
                        fault("covers the picture " + child->name + " on its button");
                }
            }
            NamesHolder* names = NamesHolder::Instance();
            if (names->itemInfoPanel && IsInside(object, names->itemInfoPanel) && (e.left < -1.45f || e.right > 1.45f))
                fault("runs over the panel's edge");
            if (object->name == "Description" && names->itemInfoPanel && IsInside(object, names->itemInfoPanel) &&
                (e.top > 1.08f || e.bottom < -0.08f))
                fault("reaches the item's picture or its recipe");
            if (panel && IsInside(object, panel) &&
                (e.left < plate.left || e.right > plate.right || e.bottom < plate.bottom || e.top > plate.top))
                fault("runs over its panel's edge");
        }
        for (size_t i = 0; i < object->childCount(); ++i) Check(object->GetChild(i), where, button);
    }

    // Climbs the parents up to the root, whose parent is null. An object counts as inside itself.
    static bool IsInside(const SceneObject* object, const SceneObject* ancestor) {
        for (; object; object = object->parent())
            if (object == ancestor) return true;
        return false;
    }

    void CheckEverythingShown(const std::string& where) {
        ASSERT_TRUE(game.Idle());
        drawn.clear();
        for (const auto& root : Scene::Current()->roots()) Check(root.get(), where, nullptr);
        CheckBetweenElements(where);
    }

    // What the player sees of a view: no two texts overlap, no text lies partly over a button that
    // is not its own (a label lies wholly on its button), no two buttons overlap, and everything
    // lies inside the safe area. A list that scrolls is checked within itself: its rows pass
    // under the screen's bars and out of sight on purpose.
    void CheckBetweenElements(const std::string& where) {
        const Extent visible = VisibleWorld(), safe = SafeAreaInWorld();
        // A text set on a button without being its child (the recipe book's word, coin and price
        // over the Unlock button) is that button's label too, and keeps the same rim.
        for (const Drawn& text : drawn) {
            if (!text.isText || text.button) continue;
            const float x = (text.extent.left + text.extent.right) / 2, y = (text.extent.bottom + text.extent.top) / 2;
            for (const Drawn& control : drawn)
                if (!control.isText && control.scrolls == text.scrolls && x > control.extent.left && x < control.extent.right && y > control.extent.bottom &&
                    y < control.extent.top &&
                    (text.extent.left < control.extent.left + kButtonRim || text.extent.right > control.extent.right - kButtonRim))
                    faults.push_back(where + ": \"" + text.text + "\" (" + text.object->name + ") is wider than the button " +
                                     control.object->name + " it lies on");
        }
        std::vector<const Drawn*> seen;
        for (const Drawn& d : drawn)
            if (Overlap(d.extent, visible, 0)) seen.push_back(&d);
        for (size_t i = 0; i < seen.size(); ++i) {
            const Drawn& a = *seen[i];
            const std::string what = "\"" + a.text + "\" (" + a.object->name + ")";
            if (!a.scrolls && !Inside(a.extent, safe, kSlack)) faults.push_back(where + ": " + what + " lies outside the safe area");
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const Drawn& b = *seen[j];
                if (a.scrolls != b.scrolls || !Overlap(a.extent, b.extent, kSlack)) continue;
                const std::string pair = where + ": " + what + " and \"" + b.text + "\" (" + b.object->name + ")";
                if (a.isText && b.isText) {
                    faults.push_back(pair + " overlap");
                } else if (a.isText != b.isText) {
                    const Drawn& text = a.isText ? a : b;
                    const Drawn& control = a.isText ? b : a;
                    const bool itsOwn = text.button == control.object || Inside(text.extent, control.extent, kSlack);
                    if (!itsOwn) faults.push_back(pair + ": a text lies partly over a button");
                } else {
                    faults.push_back(pair + ": two buttons overlap");
                }
            }
        }
    }

    // A finger can hit every control in view, and every number in view is large enough to read.
    void CheckTouchAndNumberSizes(const std::string& where) {
        const Extent visible = VisibleWorld();
        char size[64];
        for (const Drawn& d : drawn) {
            if (!Overlap(d.extent, visible, 0)) continue;
            const std::string what = where + ": \"" + d.text + "\" (" + d.object->name + ")";
            const float smaller = std::min(d.extent.right - d.extent.left, d.extent.top - d.extent.bottom);
            if (!d.isText && smaller < kSmallestTouch - 1e-4f) {
                std::snprintf(size, sizeof size, " is %.0f x %.0f CSS pixels", (d.extent.right - d.extent.left) * kCssPixelsPerUnit,
                              (d.extent.top - d.extent.bottom) * kCssPixelsPerUnit);
                faults.push_back(what + size + ", too small to touch");
            }
            if (d.isText && TextMeasure::IsANumber(d.text) && d.lineHeight < kSmallestNumber - 1e-4f) {
                std::snprintf(size, sizeof size, " is %.1f CSS pixels tall", d.lineHeight * kCssPixelsPerUnit);
                faults.push_back(what + size + ", too small to read");
            }
        }
    }

    // Where a picture lies in world units.
    static Extent SpriteExtent(const SceneObject& object, const SpriteRenderer& sprite) {
        const Vector2 size = sprite.sprite->sizeInUnits();
        const Vector3 scale = object.lossyScale();
        // The pivot is the fraction of the picture that lies left of and below the object's
        // position. A picture 0.8 wide with pivot 0.25 at x = 1 reaches from 0.8 to 1.6.
        const Vector2 pivot = sprite.sprite->pivot;
        const Vector3 at = object.position();
        const float w = size.x * scale.x, h = size.y * scale.y;
        return {at.x - pivot.x * w, at.x + (1 - pivot.x) * w, at.y - pivot.y * h, at.y + (1 - pivot.y) * h};
    }

    // The area of a panel's backing picture (its "Plate" or "Panel" child), less a thin rim.
    static Extent PlateOf(const SceneObject* object) {
        // Looks at direct children only and takes the first match, so callers pass the object
        // directly above the plate.
        for (size_t i = 0; i < object->childCount(); ++i) {
            const SceneObject* child = object->GetChild(i);
            const auto* sprite = child->GetComponent<SpriteRenderer>();
            if ((child->name == "Plate" || child->name == "Panel") && sprite && sprite->sprite) {
                const float rim = 0.04f;
                Extent e = SpriteExtent(*child, *sprite);
                // The rim is taken off the left and right; top and bottom keep the picture's full
                // height.
                return {e.left + rim, e.right - rim, e.bottom, e.top};
            }
        }
        // ADD_FAILURE does not stop the test: the walk goes on with an empty rectangle at the
        // origin.
        ADD_FAILURE() << object->name << " has no plate";
        return {};
    }

    // Everything on screen, and the texts of `shown` kept inside its plate (found on `plateHolder`).
    void CheckPanel(const SceneObject* shown, const SceneObject* plateHolder, const std::string& where) {
        ASSERT_TRUE(shown->activeInHierarchy()) << where;
        panel = shown;
        plate = PlateOf(plateHolder);
        drawn.clear();
        for (const auto& root : Scene::Current()->roots()) Check(root.get(), where, nullptr);
        CheckBetweenElements(where);
        panel = nullptr;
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
    for (const ScreenCase& size : kScreens)
    for (const Languages::Language& language : Languages::All()) {
        UseScreen(size);
        UseLanguage(language.languageID);
        const std::string height = size.name;
        for (const auto& screen : names->Screens()) {
            if (screen.object == names->battleScreen) continue;
            menus->SwitchScreenToThis(screen.object, false, Direction::NULL_);
            CheckEverythingShown(height + " " + language.code + " " + screen.field);
        }
        menus->SwitchScreenToThis(names->recipesScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        for (ItemType item : items) {
            names->itemInfoPanel->SetActive(true);
            names->itemInfoPanel->GetComponent<ItemInfoPanel>()->ShowInfoAboutThisItemType(item);
            CheckPanel(names->itemInfoPanel, names->itemInfoPanel, height + " " + language.code + " item " + ToString(item));
        }
        names->itemInfoPanel->SetActive(false);
    }
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << report;
}

// Every screen, panel and the battle, as a player far on sees them (every hero, power and dungeon
// open), on a phone: each control large enough for a finger and each number large enough to read.
TEST_F(TextFit, EveryControlCanBeTouchedAndEveryNumberRead) {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    GameData* data = GameData::Instance();
    data->shouldShowTutorial = false;
    for (size_t i = 0; i < data->characterUnlocked.size(); ++i) data->characterUnlocked[i] = i < CharacterID::numberOfCharacters;
    for (int32_t id = 0; id < PowerData::numberOfPowersInTheGame; ++id) data->powerUnlocked[static_cast<size_t>(id)] = true;
    std::fill(data->levelIsUnlocked.begin(), data->levelIsUnlocked.end(), true);
    UseScreen(kScreens[1]);
    UseLanguage(10);
    auto look = [&](const std::string& where) {
        ASSERT_TRUE(game.Idle());
        drawn.clear();
        for (const auto& root : Scene::Current()->roots()) Check(root.get(), where, nullptr);
        CheckTouchAndNumberSizes(where);
    };
    for (const auto& screen : names->Screens()) {
        if (screen.object == names->battleScreen) continue;
        menus->SwitchScreenToThis(screen.object, false, Direction::NULL_);
        look(screen.field);
    }
    SceneObject* quitGame = names->mainMenuScreenQuitGamePanel;
    menus->SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
    quitGame->SetActive(true);
    look("quit game");
    quitGame->SetActive(false);
    TutorialPanel* tutorial = TutorialPanel::Instance();
    tutorial->ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu();
    ASSERT_TRUE(game.Wait(0.6f));
    look("tutorial");
    tutorial->HideMainTutorialButton();
    ASSERT_TRUE(game.Wait(1));

    for (int32_t id = 0; id < PowerData::numberOfPowersInTheGame; ++id)
        data->powerIsSelected[static_cast<size_t>(id)] = id < BattlePowerLogic::numberOfSlots;
    menus->chosenLevelID = 0;
    menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Wait(2));
    look("battle");
    // The held weapon's number, once the character holds a weapon of two digits.
    BattleData* battleData = BattleData::Instance();
    if (SceneObject* corner = battleData->GetItemObjectAtThisCoordinate(0, 0)) {
        battleData->RemoveItemObjectFromTheMapList(corner);
        Destroy(corner);
    }
    SceneObject* sword = ItemCreator::Instance()->CreateItemOfThisTypeAtThisPositionWithThisHealth(0, 0, ItemType::Sword3, 12);
    ASSERT_TRUE(sword);
    sword->GetComponent<WeaponItem>()->GiveThisWeaponToCharacter();
    ASSERT_TRUE(game.Wait(1));
    look("battle with a weapon in hand");
    SceneObject* quitBattle = names->battleScreenQuitToMenuPanel;
    quitBattle->SetActive(true);
    look("quit battle");
    quitBattle->SetActive(false);
    auto* info = names->battleScreenPowerInfoPanel->GetComponent<BattlePowerInfoPanel>();
    info->OpenWithThisPowerMarked(0);
    ASSERT_TRUE(game.Wait(0.6f));
    look("power information");
    info->Close();
    ASSERT_TRUE(game.Wait(0.6f));
    GameOverPanel* gameOver = names->gameOverPanelHolder->GetComponent<GameOverPanel>();
    gameOver->PreviewGameOverPanel(1234567, 0, true);
    ASSERT_TRUE(game.Wait(3));
    look("game over");

    std::string report;
    size_t count = 0;
    for (const std::string& fault : faults)
        if (fault.find("too small") != std::string::npos) {
            report += fault + "\n";
            ++count;
        }
    EXPECT_EQ(count, 0u) << count << " controls or numbers are too small:\n" << report;
}

// A player far on: every hero, power and dungeon open and at its last level that can still be
// bought, so every hero's ability and every power's description shows, the tiles of all nine
// powers stand above it, and the upgrade and unlock buttons show their longest prices.
TEST_F(TextFit, APlayerFarOnSeesEveryHeroPowerAndRecipeFitInEveryLanguage) {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    GameData* data = GameData::Instance();
    for (int32_t id = 0; id < CharacterID::numberOfCharacters; ++id) {
        const auto i = static_cast<size_t>(id);
        data->characterUnlocked[i] = true;
        data->characterLevel[i] = data->characterMaxLevel[i] - 1;
    }
    for (int32_t id = 0; id < PowerData::numberOfPowersInTheGame; ++id) {
        const auto i = static_cast<size_t>(id);
        data->powerUnlocked[i] = true;
        data->powerLevels[i] = data->powerMaxLevel[i] - 1;
    }
    std::fill(data->levelIsUnlocked.begin(), data->levelIsUnlocked.end(), true);
    RecipesScreen* recipes = RecipesScreen::Instance();
    for (const ScreenCase& size : kScreens)
    for (const Languages::Language& language : Languages::All()) {
        UseScreen(size);
        UseLanguage(language.languageID);
        const std::string at = std::string(size.name) + " " + language.code + " ";
        for (int32_t id = 0; id < CharacterID::numberOfCharacters; ++id) {
            data->IDofCharacterThatIsActiveInCharacterMenu = id;
            menus->SwitchScreenToThis(names->characterSelectionScreen, false, Direction::NULL_);
            CheckEverythingShown(at + "hero " + std::to_string(id));
        }
        for (int32_t id = 0; id < PowerData::numberOfPowersInTheGame; ++id) {
            data->IDofPowerThatIsActiveInPowerMenu = id;
            menus->SwitchScreenToThis(names->powersScreen, false, Direction::NULL_);
            CheckEverythingShown(at + "power " + std::to_string(id));
        }
        menus->SwitchScreenToThis(names->recipesScreen, false, Direction::NULL_);
        void (RecipesScreen::*const dungeons[])() = {&RecipesScreen::PressDungeonID0, &RecipesScreen::PressDungeonID1,
                                                     &RecipesScreen::PressDungeonID2, &RecipesScreen::PressDungeonID3,
                                                     &RecipesScreen::PressDungeonID4};
        for (size_t dungeon = 0; dungeon < std::size(dungeons); ++dungeon) {
            (recipes->*dungeons[dungeon])();
            CheckEverythingShown(at + "recipes of dungeon " + std::to_string(dungeon + 1));
        }
    }
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << report;
}

// The panels over the screens: the quit questions, every tutorial page, the battle's power
// information with each power taken, the game-over panel both ways, and every notice.
TEST_F(TextFit, EveryPanelTextFitsInsideItsPanelInEveryLanguage) {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    GameData* data = GameData::Instance();
    MessageManager* messages = MessageManager::Instance();
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();
    ASSERT_TRUE(messages && messages->genericMessagePanel && messages->recipeMessagePanel && pictures);
    data->shouldShowTutorial = false;
    for (const ScreenCase& size : kScreens)
    for (const Languages::Language& language : Languages::All()) {
        UseScreen(size);
        UseLanguage(language.languageID);
        const std::string at = std::string(size.name) + " " + language.code + " ";
        menus->SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        SceneObject* quitGame = names->mainMenuScreenQuitGamePanel;
        quitGame->SetActive(true);
        CheckPanel(quitGame, quitGame->GetChild(0), at + "quit game");
        quitGame->SetActive(false);

        TutorialPanel* tutorial = TutorialPanel::Instance();
        tutorial->ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu();
        for (int page = 0; page < TutorialPanel::numberOfPages; ++page) {
            ASSERT_TRUE(game.Wait(0.6f));
            CheckPanel(tutorial->mainTutorialPanel, tutorial->mainTutorialPanel, at + "tutorial page " + std::to_string(page + 1));
            tutorial->NextPageButton();
        }
        tutorial->HideMainTutorialButton();
        ASSERT_TRUE(game.Wait(1));

        // Notices stand at the top of any screen; one with a picture keeps its text beside it.
        GenericMessagPanel* notice = messages->genericMessagePanel->GetComponent<GenericMessagPanel>();
        auto showNotice = [&](const std::string& text, std::shared_ptr<const Sprite> sprite, const std::string& what) {
            MessageData message;
            message.messageText = text;
            message.spriteForGenericMessage = std::move(sprite);
            messages->genericMessagePanel->SetActive(true);
            notice->ShowMessage(message);
            ASSERT_TRUE(game.Wait(0.3f));
            CheckPanel(messages->genericMessagePanel, messages->genericMessagePanel, at + "notice " + what);
            if (notice->imageSpriteObject->activeInHierarchy()) {
                const TextMesh* mesh = notice->messageText->GetComponent<TextMesh>();
                const Vector3 picture = notice->imageSpriteObject->position();
                const float pictureRight = picture.x + 0.46f / 2;
                if (Measure(*mesh).left < pictureRight) faults.push_back(at + "notice " + what + ": \"" + mesh->text + "\" covers its picture");
            }
            messages->genericMessagePanel->SetActive(false);
        };
        TranslationData* texts = TranslationData::Instance();
        showNotice(texts->GetTextBasedOnTextID("contractCompleted"), pictures->GetSpriteForTheItemOfThisType(ItemType::ContractItem), "contract");
        showNotice(texts->GetTextBasedOnTextID("saveFailed"), nullptr, "save failed");
        showNotice(texts->GetTextBasedOnTextID("dunlock") + " (" + texts->GetTextBasedOnTextID("dungeon") + " 12)",
                   pictures->GetSpriteForTheItemOfThisType(ItemType::NewLevel), "dungeon unlocked");
        for (int32_t id = 1; id < CharacterID::numberOfCharacters; ++id)
            showNotice(texts->GetTextBasedOnTextID("charUnlocked") + " (" +
                           texts->GetTextBasedOnTextID(CharacterData::GetCharacterNameBasedOnID(id)) + ")",
                       pictures->GetSpriteOfCharacterWithThisID(id), "character " + std::to_string(id));
        showNotice(texts->GetTextBasedOnTextID("powerUnlocked"), pictures->GetSpriteForThisPowerID(1), "power");
        for (int32_t id = 0; id < AchievementData::numberOfAchievements; ++id)
            showNotice(AchievementData::GetThisAchievementString(id), pictures->GetSpriteForTheItemOfThisType(ItemType::AchievementItem),
                       "achievement " + std::to_string(id));
        MessageData recipe;
        recipe.messageText = texts->GetTextBasedOnTextID("recipeUnlocked");
        recipe.recipe = Recipe(ItemType::Sword1, ItemType::Sword1, ItemType::Sword2, HealthMergeType::Sum, RecipeType::Weapon,
                               CharacterID::EveryCharacter);
        messages->recipeMessagePanel->SetActive(true);
        messages->recipeMessagePanel->GetComponent<RecipeMessagePanel>()->ShowMessage(recipe);
        ASSERT_TRUE(game.Wait(0.3f));
        CheckPanel(messages->recipeMessagePanel, messages->recipeMessagePanel, at + "recipe notice");
        messages->recipeMessagePanel->SetActive(false);

        menus->chosenLevelID = 0;
        menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        SceneObject* quitBattle = names->battleScreenQuitToMenuPanel;
        quitBattle->SetActive(true);
        CheckPanel(quitBattle, quitBattle->GetChild(0), at + "quit battle");
        quitBattle->SetActive(false);

        // Every power, three at a time, and the panel's text for a battle without powers.
        BattlePowerLogic* powers = BattlePowerLogic::Instance();
        auto* info = names->battleScreenPowerInfoPanel->GetComponent<BattlePowerInfoPanel>();
        for (int32_t first = 0; first <= PowerData::numberOfPowersInTheGame; first += BattlePowerLogic::numberOfSlots) {
            for (int32_t id = 0; id < PowerData::numberOfPowersInTheGame; ++id)
                data->powerIsSelected[static_cast<size_t>(id)] = id >= first && id < first + BattlePowerLogic::numberOfSlots;
            powers->RemoveAllPowerObjects();
            powers->PlaceAndInitiateBattlePowers();
            ASSERT_TRUE(game.Idle());
            info->OpenWithThisPowerMarked(first < PowerData::numberOfPowersInTheGame ? first : BattlePowerInfoPanel::noPowerMarked);
            ASSERT_TRUE(game.Wait(0.6f));
            CheckPanel(names->battleScreenPowerInfoPanel, names->battleScreenPowerInfoPanel, at + "power information from " + std::to_string(first));
            info->Close();
            ASSERT_TRUE(game.Wait(0.6f));
        }

        GameOverPanel* gameOver = names->gameOverPanelHolder->GetComponent<GameOverPanel>();
        for (bool newHighScore : {false, true}) {
            gameOver->PreviewGameOverPanel(1234567, 0, newHighScore);
            ASSERT_TRUE(game.Wait(3));
            ASSERT_TRUE(gameOver->RevealsAreDone());
            CheckPanel(names->gameOverPanel, names->gameOverPanel, at + (newHighScore ? "game over, new high score" : "game over"));
            names->gameOverPanel->SetActive(false);
        }
    }
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << report;
}

}  // namespace
