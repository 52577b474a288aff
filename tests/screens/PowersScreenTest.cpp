// What the powers screen and its level table show for the power shown, as the scene builds them.
#include <gtest/gtest.h>

#include "app/sim/SimGame.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/NumberOfSelectedPowersText.h"
#include "game/screens/PowerPrefab.h"
#include "game/screens/PowersScreen.h"
#include "game/screens/PowersUpgradeInfo.h"
#include "game/screens/SelectPowerButton.h"
#include "game/screens/UnlockPowerGroup.h"
#include "game/screens/UpgradePowers.h"
#include "game/ui/MenuManager.h"

namespace {
using UI = ScreenElements;

// Each test gets its own game, so gold, levels and selections set in one test do not reach the
// next. `data` is null until SetUp has started the game, because the record is fetched only after
// Start.
struct PowersScreenTest : ::testing::Test {
    SimGame game;
    GameData* data = nullptr;

    void SetUp() override {
        game.Start();
        data = GameData::Instance();
    }
    // The screen is given as a member pointer, so a test can name it without fetching the
    // NamesHolder. Two frames pass after the switch, before the test reads anything.
    void Open(SceneObject* NamesHolder::*screen) {
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->*screen, false, Direction::NULL_);
        game.Frames(2);
    }
    // Redraws the powers screen for `power` without running a frame, so a check right after it
    // sees only what the refresh itself has set.
    void Show(int32_t power) {
        data->IDofPowerThatIsActiveInPowerMenu = power;
        PowersScreen::Instance()->RefreshPowerScreen();
    }
    // Expected texts are built from translation keys, so they follow the language the game runs
    // in.
    static std::string T(const std::string& key) { return UI::Translate(key); }
    // Asks for the whole chain of parents: an object that is switched on under a hidden holder
    // counts as not shown.
    static bool On(const SceneObject* object) { return object->activeInHierarchy(); }
};

TEST_F(PowersScreenTest, AFreshPlayerSeesHealingSelectedWithItsFirstUpgradeAt20Gold) {
    // Exactly the price of the first upgrade, the least gold with which the button is lit. It is
    // set before the screen opens, so the first drawing already uses it.
    data->goldInPosession = 20;
    Open(&NamesHolder::powersScreen);
    auto* select = SelectPowerButton::Instance();
    auto* upgrade = UpgradePowers::Instance();
    EXPECT_TRUE(On(select->buttonHolder));
    EXPECT_EQ(UI::GetText(select->selectText), T("deselect"));
    EXPECT_EQ(UI::GetText(NumberOfSelectedPowersText::Instance()->textMesh), "1/3 " + T("selected"));
    EXPECT_FALSE(On(UnlockPowerGroup::Instance()->unlockTextObject));
    EXPECT_EQ(UI::GetText(upgrade->strengthText), T("strength") + ": 1 -> 2");
    EXPECT_EQ(UI::GetText(upgrade->reloadText), T("reload") + ": 15 -> 14");
    EXPECT_EQ(UI::GetText(upgrade->buttonpriceText), "20");
    EXPECT_TRUE(On(upgrade->buttonLightForeground));
    EXPECT_FALSE(On(upgrade->buttonDarkForeGround));
    // One gold short of the price of 20: after a redraw the dark foreground takes the place of the
    // light one.
    data->goldInPosession = 19;
    Show(0);
    EXPECT_FALSE(On(upgrade->buttonLightForeground));
    EXPECT_TRUE(On(upgrade->buttonDarkForeGround));
    EXPECT_FALSE(On(PowersScreen::Instance()->powerNameText));
    EXPECT_EQ(UI::GetText(PowersScreen::Instance()->powerDescriptionText).empty(), false);
}

TEST_F(PowersScreenTest, ALockedPowerShowsHowToUnlockItAndNoButtons) {
    Open(&NamesHolder::powersScreen);
    Show(4);
    EXPECT_EQ(UI::GetText(UnlockPowerGroup::Instance()->unlockTextObject), T("toUnlockGet") + " 170 " + T("inTheLevel") + " 3");
    EXPECT_FALSE(On(SelectPowerButton::Instance()->buttonHolder));
    EXPECT_FALSE(On(UpgradePowers::Instance()->holder));
    // The tile shows the lock instead of the picture once it redraws.
    game.Wait(0.2f);
    // In a fresh record only power 0 is unlocked, so each other tile has its lock on and its light
    // frame off.
    for (PowerPrefab* tile : PowersScreen::Instance()->powerPrefabsHolder->GetComponentsInChildren<PowerPrefab>()) {
        EXPECT_EQ(On(tile->lockSpriteObject), tile->powerID != 0) << tile->powerID;
        EXPECT_EQ(On(tile->frameLight), tile->powerID == 0) << tile->powerID;
    }
}

TEST_F(PowersScreenTest, WithThreeSelectedAFourthPowersSelectButtonIsGreyedOut) {
    // Power 0 is selected from the start, so with 1 and 2 the three places are taken, while 3 is
    // unlocked but not selected.
    for (int id : {1, 2, 3}) data->powerUnlocked[static_cast<size_t>(id)] = true;
    data->powerIsSelected[1] = data->powerIsSelected[2] = true;
    Open(&NamesHolder::powersScreen);
    Show(3);
    auto* select = SelectPowerButton::Instance();
    EXPECT_EQ(UI::GetText(select->selectText), T("select"));
    EXPECT_TRUE(On(select->publicGreyForeground));
    EXPECT_FALSE(On(select->buttonLightForeground));
    // Powers 0 and 2 remain, two of three, so the same button becomes usable again.
    data->powerIsSelected[1] = false;
    Show(3);
    EXPECT_FALSE(On(select->publicGreyForeground));
    EXPECT_TRUE(On(select->buttonLightForeground));
}

TEST_F(PowersScreenTest, AtTheTopLevelTheValuesSayMaxAndTheTableHasTenRowsAndNinePrices) {
    // Levels count from 0, so 9 is the tenth and last, matching the ten rows of the table.
    data->powerLevels[0] = 9;
    // Far more than the last price of 2000, so a missing upgrade button can only come from the
    // level.
    data->goldInPosession = 100000;
    Open(&NamesHolder::powersScreen);
    auto* upgrade = UpgradePowers::Instance();
    EXPECT_EQ(UI::GetText(upgrade->strengthText), T("strength") + ": 5 (" + T("maxl") + ")");
    EXPECT_EQ(UI::GetText(upgrade->reloadText), T("reload") + ": 9 (" + T("maxl") + ")");
    EXPECT_FALSE(On(upgrade->buttonHolder));
    // The handler is called directly, past the hidden button: it must itself refuse to raise the
    // level or take gold.
    upgrade->ClickOnUpgradeButton();
    EXPECT_EQ(data->powerLevels[0], 9);
    EXPECT_EQ(data->goldInPosession, 100000);

    Open(&NamesHolder::powersUpgradeInfoScreen);
    auto* table = PowersUpgradeInfo::Instance();
    ASSERT_EQ(table->arrayOfStrengthValues.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        EXPECT_TRUE(On(table->arrayOfStrengthValues[static_cast<size_t>(j)]));
        EXPECT_TRUE(On(table->arrayOfPowerValues[static_cast<size_t>(j)]));
        // The last row has no price because no level follows it; row 8 is the last with one, 2000.
        EXPECT_EQ(On(table->arrayOfUpgradePriceValues[static_cast<size_t>(j)]), j < 9) << j;
    }
    EXPECT_EQ(UI::GetText(table->arrayOfStrengthValues[4]), "3");
    EXPECT_EQ(UI::GetText(table->arrayOfPowerValues[4]), "12");
    EXPECT_EQ(UI::GetText(table->arrayOfUpgradePriceValues[8]), "2000");
    // The arrow stands 0.05 below the height of the row for the current level, here row 9.
    EXPECT_FLOAT_EQ(table->arrowToCurrentLevel->localPosition.y, table->arrayOfStrengthValues[9]->localPosition.y - 0.05f);
}

TEST_F(PowersScreenTest, AStoredShownPowerOutsideTheGameFallsBackToTheFirst) {
    // No power has this number. Opening the screen must write 0 back into the record, and the
    // price of 20 shows that the upgrade button is drawn for the corrected power.
    data->IDofPowerThatIsActiveInPowerMenu = 57;
    Open(&NamesHolder::powersScreen);
    EXPECT_EQ(data->IDofPowerThatIsActiveInPowerMenu, 0);
    EXPECT_EQ(UI::GetText(UpgradePowers::Instance()->buttonpriceText), "20");
}
}  // namespace
