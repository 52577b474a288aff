// The small pieces that lay the menus out and frame their switches: a button placed after a
// neighbour's drawn edge and grown with its label, the wall that drifts against the camera, the
// hook at the end of a fade, the screen that would offer loading or a new game, the power
// buttons' counter badges and the language list's faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Input.h"
#include "game/ui/Button.h"
#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/TextMeasure.h"
#include "game/core/BattleScreen.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/Languages.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/MenuShiftEffect.h"
#include "game/scene/MenuBackgroundBuilding.h"
#include "game/screens/LanguageScreen.h"
#include "game/screens/LoadGameOrStartNewScreen.h"
#include "game/screens/RecipesScreen.h"
#include "game/ui/BlackTransition.h"
#include "game/ui/ButtonPosition.h"
#include "screens/MenuScreensFixture.h"

namespace {

// Opens the real menu screens on the headless game and compares where things are drawn with widths
// taken from TextMeasure, so the expected positions follow the text instead of being fixed
// numbers. MenuLayout adds two helpers to the shared fixture: a count of click sounds since a
// given moment and a search among the scene's roots. Tests change shared state such as the
// language, the window size and the safe area before opening a screen, then let frames run or wait
// for Idle before measuring. The window size, the safe area and the installed text measure are put
// back at the end of the tests that change them.
struct MenuLayout : MenuScreens {
    // The caller takes played.size() before the action and passes it here, so clicks from opening
    // the screen are left out. It must not be larger than the list is now.
    int ClicksSince(size_t from) {
        const auto& played = game.audio().played;
        return static_cast<int>(std::count_if(played.begin() + static_cast<long>(from), played.end(),
                                              [](const auto& p) { return p.clip == "MenuClick"; }));
    }
    // Looks at root objects alone and ignores whether they are switched on, which is how a screen
    // that is never opened can still be found. The first root of that name wins, and nullptr means
    // there is none.
    static SceneObject* FindRoot(const std::string& name) {
        for (const auto& root : Scene::Current()->roots())
            if (root->name == name) return root.get();
        return nullptr;
    }
};

TEST(TextMeasureEstimate, WideScriptsTakeAFullLineHeightAndTheWidestLineCounts) {
    // The Latin width is an estimate, so it is held to a range: six letters take between 2 and 4
    // line heights, well under one each. The wide scripts below are exact, one line height a
    // character.
    const float latin = TextMeasure::EstimateInLineHeights("Unlock");
    EXPECT_GT(latin, 2.0f);
    EXPECT_LT(latin, 4.0f);
    EXPECT_FLOAT_EQ(TextMeasure::EstimateInLineHeights("解锁"), 2.0f);
    EXPECT_FLOAT_EQ(TextMeasure::EstimateInLineHeights("해제"), 2.0f);
    EXPECT_LT(TextMeasure::EstimateInLineHeights("il"), TextMeasure::EstimateInLineHeights("mw"));
    // Broken UTF-8 is measured, not read past its end.
    EXPECT_GT(TextMeasure::EstimateInLineHeights(std::string("ab\xE8", 3)), 0.0f);

    struct Fixed : TextMeasure {
        float LineWidthInLineHeights(const std::string& line, int, const std::shared_ptr<const TextFonts>&) override {
            return static_cast<float>(line.size());
        }
    } fixed;
    TextMeasure::Install(&fixed);
    EXPECT_EQ(&TextMeasure::Get(), &fixed);
    // The same type at another address: what counts for Uninstall is which object is installed,
    // not its kind.
    struct Other : Fixed {} other;
    TextMeasure::Uninstall(&other);  // not the installed one: nothing changes
    EXPECT_EQ(&TextMeasure::Get(), &fixed);
    TextMeasure::Uninstall(&fixed);
    EXPECT_NE(&TextMeasure::Get(), &fixed);
}

TEST_F(MenuLayout, AButtonFollowsItsNeighboursDrawnEdgeAndGrowsWithItsLabelAtTheEndOfTheFrame) {
    SceneObject* holder = NewSceneObject("Layout Holder");
    // The holder's scale of 2 makes local and world sizes differ, so a layout that mixed them up
    // would miss the positions expected below.
    holder->localScale = {2, 2, 1};
    SceneObject* word = NewSceneObject("Word", holder);
    word->localPosition = {-0.5f, 0, 0};
    auto* text = word->AddComponent<TextMesh>();
    text->text = "Short\nLonger line";
    text->fontSize = 20;
    text->characterSize = 0.01f;  // 0.2 units a line, 0.4 with the holder's scale
    // The second line is the wider one, so it alone sets the width. The 0.4 is fontSize 20 times
    // characterSize 0.01 times the holder's scale 2.
    const float width = TextMeasure::EstimateInLineHeights("Longer line") * 0.4f;
    EXPECT_NEAR(TextMeasure::WidthOf(*text), width, 1e-5f);

    SceneObject* after = NewSceneObject("After", holder);
    // Each of the three buttons is switched off while its fields are filled in, so that its
    // component comes on with its neighbour, shift and factors already set.
    after->SetActive(false);
    after->localPosition = {0, 0.3f, 0};
    auto* follow = after->AddComponent<ButtonPosition>();
    follow->objectToMoveFrom = word;
    follow->shift = 0.1f;
    SceneObject* before = NewSceneObject("Before", holder);
    before->SetActive(false);
    auto* lead = before->AddComponent<ButtonPosition>();
    lead->objectToMoveFrom = word;
    // With this value the button stands to the left of its neighbour: its x is the word's centre
    // minus half its width minus the shift. The default used above goes the other way.
    lead->objectPosition = ButtonPosition::Position::right;
    lead->shift = 0.25f;
    SceneObject* plate = NewSceneObject("Plate", holder);
    plate->SetActive(false);
    plate->localScale = {1, 0.5f, 1};
    auto* grow = plate->AddComponent<ButtonPosition>();
    grow->textOnAButton = word;
    // The plate's own x scale becomes the label's world width times k plus b, so b is the part
    // that stays even for a very short label. The y scale is left at 0.5.
    grow->k = 0.5f;
    grow->b = 0.2f;

    after->SetActive(true);
    before->SetActive(true);
    plate->SetActive(true);
    EXPECT_FLOAT_EQ(after->position().x, 0) << "nothing moves before the frame's texts are all set";
    game.Frames(1);
    const float centre = word->position().x;  // -1 in the world
    // The shift is added in world units: it stays 0.1 and is not doubled by the holder's scale,
    // unlike the button's local height of 0.3, which shows as 0.6.
    EXPECT_NEAR(after->position().x, centre + width / 2 + 0.1f, 1e-4f);
    EXPECT_NEAR(after->position().y, 0.6f, 1e-4f) << "only x follows";
    EXPECT_NEAR(before->position().x, centre - width / 2 - 0.25f, 1e-4f);
    EXPECT_NEAR(plate->localScale.x, width * 0.5f + 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(plate->localScale.y, 0.5f);

    // A switched-off button is left where it is; the owner lays it out again after a change.
    text->text = "A";
    after->SetActive(false);
    follow->ChangePlaceOrScale();
    game.Frames(1);
    EXPECT_NEAR(after->position().x, centre + width / 2 + 0.1f, 1e-4f);
    // The text became "A" while the button was off. Once it is on again, the end of the next frame
    // places it by the new, narrower width, with no further call to ChangePlaceOrScale.
    after->SetActive(true);
    game.Frames(1);
    EXPECT_NEAR(after->position().x, centre + TextMeasure::EstimateInLineHeights("A") * 0.4f / 2 + 0.1f, 1e-4f);

    // A neighbour that is gone leaves the button in place.
    Destroy(word);
    game.Frames(1);
    // Taken after the frame in which the word went away, so that what is compared is the effect of
    // the explicit request that follows.
    const float x = after->position().x;
    follow->ChangePlaceOrScale();
    game.Frames(1);
    EXPECT_FLOAT_EQ(after->position().x, x);
}

TEST_F(MenuLayout, TheRecipeCoinFollowsTheDrawnEndOfItsWordInEveryLanguage) {
    float japaneseCoin = 0;
    // The order matters: the Japanese pass stores the coin's edge and the English pass compares
    // with it. The language is set before the screen opens, so its labels are drawn in that
    // language.
    for (int32_t language : {20, 10}) {  // Japanese, then English's longer word
        data->languageID = language;
        Open(names->recipesScreen);
        game.Frames(1);
        SceneObject* row = nullptr;
        // A row counts when its Unlock Group is showing, and the last such row is kept. Empty
        // entries in the list are skipped before they are searched.
        for (SceneObject* shown : RecipesScreen::Instance()->listOfRecipeItemsThatAreCurrentlyShownInTheMenu)
            if (shown && shown->Find("Unlock Group")->activeInHierarchy()) row = shown;
        ASSERT_TRUE(row) << "a new player has recipes still to buy";
        SceneObject* group = row->Find("Unlock Group");
        const WorldBounds word = TextMeasure::BoundsOf(*group->Find("Unlock Label"));
        const WorldBounds coin = TextMeasure::BoundsOf(*group->Find("Coin"));
        const WorldBounds price = TextMeasure::BoundsOf(*group->Find("Price"));
        ASSERT_TRUE(word.found && coin.found && price.found);
        EXPECT_GT(coin.left, word.right) << language;
        // Two gaps are checked: the coin's centre stands 0.13 after the word's right edge, and the
        // price starts 0.02 after the coin's right edge. Both are measured from drawn bounds, so a
        // longer word moves the pair together.
        EXPECT_NEAR((coin.left + coin.right) / 2, word.right + 0.13f, 1e-3f) << language;
        EXPECT_NEAR(price.left, coin.right + 0.02f, 1e-3f) << language;
        if (language == 20) japaneseCoin = coin.left;
        else EXPECT_GT(coin.left, japaneseCoin) << "English's longer word pushes the coin along";
    }
}

// The promotion icon cycles through its pictures, the third drawn at a far smaller scale than
// the others: each picture is made for the scale it is drawn at, so all look the same size.
TEST_F(MenuLayout, ThePromotionIconKeepsItsSizeThroughItsPictures) {
    NamesHolder* names = NamesHolder::Instance();
    ASSERT_TRUE(names->TheOrvaneMainScreenIcon);
    std::vector<float> widths;
    // Four widths are taken 10.5 seconds apart. The first is the yardstick, and the later ones may
    // differ from it by at most 2 percent.
    for (int change = 0; change < 4; ++change) {
        const WorldBounds bounds = TextMeasure::BoundsOf(*names->TheOrvaneMainScreenIcon);
        ASSERT_TRUE(bounds.found) << "picture " << change;
        widths.push_back(bounds.right - bounds.left);
        ASSERT_TRUE(game.Wait(10.5f));
    }
    for (size_t i = 1; i < widths.size(); ++i) EXPECT_NEAR(widths[i], widths[0], widths[0] * 0.02f) << "after change " << i;
}

// On a phone with a home indicator every screen's Back button stays above it.
TEST_F(MenuLayout, EveryBackButtonStaysAboveThePhonesHomeIndicator) {
    const int width = Screen::width(), height = Screen::height();
    const float inset = 110;  // pixels kept clear at the bottom
    // The rectangle's y runs down from the top, so starting at 0 with the height cut by 110 keeps
    // the strip at the bottom clear. WorldToScreenPoint below counts up from the bottom, hence the
    // plain comparison with the inset.
    Screen::SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height) - inset});
    struct Case {
        SceneObject* screen;
        const char* operation;
    };
    const Case cases[] = {{names->recipesScreen, "BackButtonPressed"}, {names->achievementsScreen, "BackButtonPressed"},
                          {names->contractsScreen, "BackButtonPressed"}};
    for (const Case& c : cases) {
        Open(c.screen);
        std::vector<Button*> buttons = Button::FindAllVisible(c.operation);
        ASSERT_FALSE(buttons.empty()) << c.screen->name;
        const TouchArea* area = buttons[0]->GetComponent<TouchArea>();
        // The lower edge of the touch area, not of the picture, is what must clear the strip.
        // TransformPoint turns it from the button's own space into the world, so the scales of its
        // parents count.
        const Vector3 lowEdge = buttons[0]->gameObject()->TransformPoint({area->center.x, area->center.y - area->size.y / 2, 0});
        EXPECT_GE(Camera::main()->WorldToScreenPoint(lowEdge).y, inset - 0.5f) << c.screen->name;
    }
    // Screen's settings are static and shared with the tests that run after this one.
    Screen::ResetSafeArea();
}

TEST_F(MenuLayout, TheMenuWallDriftsAgainstTheCameraSlideAndRestsCentred) {
    SceneObject* wall = names->mainMenuScreen->Find("Dungeon Wall");
    ASSERT_TRUE(wall);
    ASSERT_TRUE(wall->GetComponent<MenuShiftEffect>());
    EXPECT_TRUE(names->levelSelectionScreen->Find("Dungeon Wall"));
    EXPECT_TRUE(names->recipesScreen->Find("Dungeon Wall"));
    const float z = wall->position().z;

    MenuManager::Instance()->SwitchScreenToThis(names->levelSelectionScreen, true, Direction::DOWN);
    bool slid = false;
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        // Each screen has its own wall. The main menu's is followed while that screen is still on,
        // then the level page's takes over, and both must obey the same rule: minus the camera's
        // position times kShiftFactor.
        SceneObject* shown = names->mainMenuScreen->activeInHierarchy() ? wall : names->levelSelectionScreen->Find("Dungeon Wall");
        const Vector3 camera = Camera::main()->gameObject()->position();
        EXPECT_NEAR(shown->position().y, -camera.y * menu_background::kShiftFactor, 1e-4f);
        EXPECT_NEAR(shown->position().x, -camera.x * menu_background::kShiftFactor, 1e-4f);
        EXPECT_FLOAT_EQ(shown->position().z, z);
        // Without this the loop would also pass with a camera that never moved, since zero drift
        // matches zero slide.
        slid = slid || std::fabs(camera.y) > 1;
    }
    EXPECT_TRUE(slid) << "the camera left downwards";
    ASSERT_TRUE(game.Idle());
    EXPECT_NEAR(names->levelSelectionScreen->Find("Dungeon Wall")->position().y, 0, 1e-4f);
}

TEST_F(MenuLayout, EveryFadedSwitchReachesTheEndOfItsFadeOnce) {
    auto* hook = names->cameraBlackObjectForTransitions->GetComponent<BlackTransition>();
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->gameManager.get(), names->gameObject());
    // The count runs on for as long as the hook lives, so the checks compare with its value here.
    // Exactly one more after each faded switch also rules out a fade that ends twice.
    const int32_t before = hook->finishedTransitions();
    Open(names->creditsScreen);
    EXPECT_EQ(hook->finishedTransitions(), before + 1);
    MenuManager::Instance()->SwitchScreenToThis(names->mainMenuScreen, true, Direction::UP);
    ASSERT_TRUE(game.Idle());
    EXPECT_EQ(hook->finishedTransitions(), before + 2);
    MenuManager::Instance()->SwitchScreenToThis(names->creditsScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    EXPECT_EQ(hook->finishedTransitions(), before + 2) << "a switch without the fade has none to finish";
}

TEST_F(MenuLayout, TheLoadOrNewScreenLeadsBackToTheMainMenu) {
    SceneObject* screen = FindRoot("Load Game Or Start New Screen");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->activeSelf()) << "nothing opens it";
    auto* component = screen->GetComponent<LoadGameOrStartNewScreen>();
    ASSERT_TRUE(component);
    Open(names->creditsScreen);
    // As no button leads to this screen, the test puts it up by hand: the old screen off, this one
    // on, and MenuManager told which is active, or it would still take the credits screen for the
    // current one.
    names->creditsScreen->SetActive(false);
    screen->SetActive(true);
    MenuManager::Instance()->activeScreen = screen;

    // Both buttons leave everything as it was: after the game has settled, the screen is still up
    // and still the active one.
    component->LoadButtonPressed();
    component->NewButtonPressed();
    ASSERT_TRUE(game.Idle());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(MenuManager::Instance()->activeScreen, screen);

    const size_t sounds = game.audio().played.size();
    Press("BackButtonPressed");
    EXPECT_EQ(ClicksSince(sounds), 1) << "one click: the screen's own";
    EXPECT_TRUE(MenuManager::Instance()->transitionRunning()) << "with the fade";
    ASSERT_TRUE(game.Idle());
    EXPECT_EQ(MenuManager::Instance()->activeScreen, names->mainMenuScreen);
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(MenuLayout, APowersCountSitsOnACornerBadgeAndLeavesItsPictureClear) {
    MenuManager::Instance()->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    BattlePower* power = BattlePowerLogic::Instance()->BattlePowerInSlot(0);
    ASSERT_TRUE(power) << "a new player has a power selected";
    const Vector3 centre = power->powerSprite->position();
    const Vector3 counter = power->powerTextCounter->position();
    // Right of the picture's centre and below it, by at least 0.2 units each way: the lower right
    // corner.
    EXPECT_GT(counter.x - centre.x, 0.2f);
    EXPECT_LT(counter.y - centre.y, -0.2f);
    SceneObject* badge = power->powerTextCounter->Find("Badge");
    ASSERT_TRUE(badge);
    const auto* picture = power->powerSprite->GetComponent<SpriteRenderer>();
    // Drawn from back to front: the picture, the badge, then the digits. At any other order the
    // badge would cover the number or be hidden behind the picture.
    EXPECT_GT(badge->GetComponent<SpriteRenderer>()->sortingOrder, picture->sortingOrder);
    EXPECT_GT(power->powerTextCounter->GetComponent<TextMesh>()->sortingOrder, badge->GetComponent<SpriteRenderer>()->sortingOrder);
    EXPECT_TRUE(badge->activeInHierarchy());

    // The counter is written directly, so RefreshTexts has to be called for the badge to follow. 0
    // means charged and hides it, and 3 brings it back.
    power->currentCounter = 0;
    power->RefreshTexts();
    EXPECT_FALSE(badge->activeInHierarchy()) << "a charged power shows its glow, not an empty badge";
    power->currentCounter = 3;
    power->RefreshTexts();
    EXPECT_TRUE(badge->activeInHierarchy());
}

// On a screen without spare height the power band sits at the very bottom; its badge still shows
// whole.
TEST_F(MenuLayout, APowersBadgeStaysOnTheScreenUprightAndSideways) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1080, 2400}}) {
        Screen::SetSize(width, height);
        MenuManager::Instance()->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        BattlePower* power = BattlePowerLogic::Instance()->BattlePowerInSlot(0);
        ASSERT_TRUE(power);
        // The bounds are in world units with the view centred on 0, so the bottom edge of the
        // screen lies at minus orthographicSize.
        const WorldBounds badge = TextMeasure::BoundsOf(*power->powerTextCounter->Find("Badge"));
        ASSERT_TRUE(badge.found);
        // A few pixels clear of the edge, so its rim is not cut.
        EXPECT_GE(badge.bottom, -Camera::main()->orthographicSize + 0.03f) << width << "x" << height;
    }
    Screen::SetSize(1080, 1920);
}

TEST_F(MenuLayout, EachLanguagesNameIsDrawnInItsOwnScriptsFace) {
    data->languageID = 10;
    Open(names->languagesScreen);
    const auto& texts = LanguageScreen::Instance()->arrayOfTexts;
    // Texts and languages are paired by index below, so the two lists must have the same length
    // and order.
    ASSERT_EQ(texts.size(), Languages::All().size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Languages::Language& language = Languages::All()[i];
        EXPECT_EQ(texts[i]->GetComponent<TextMesh>()->fontIndex, LanguageFonts::FontRoleOfLanguage(language.languageID))
            << language.code;
    }
    // The loop above would also pass if one role were given to every language. These three fixed
    // answers show that Korean, simplified Chinese and Cyrillic get the roles meant for them.
    EXPECT_EQ(LanguageFonts::FontRoleOfLanguage(19), LanguageFonts::kKorean);
    EXPECT_EQ(LanguageFonts::FontRoleOfLanguage(21), LanguageFonts::kChineseSimplified);
    EXPECT_EQ(LanguageFonts::FontRoleOfLanguage(11), LanguageFonts::kLatinAndCyrillic);
}

}  // namespace
