// The menus' gold display follows the gold as the player spends and earns it on the screens that
// show it, pressed through the real buttons: an upgrade of a character or a power, a contract's
// reward. One gold short changes nothing, the exact price leaves 0.
#include <string>

#include "game/progression/ContractsLogic.h"
#include "game/screens/GoldAndGemsPanel.h"
#include "screens/MenuScreensFixture.h"

namespace {
struct GoldDisplay : MenuScreens {
    std::string Shown() { return TextOf(GoldAndGemsPanel::Instance()->goldText); }
};

TEST_F(GoldDisplay, RedrawsAfterEveryUpgradeAndReward) {
    struct Case {
        const char* what;
        SceneObject* NamesHolder::*screen;
        const char* operation;
        int64_t goldBefore;
        int64_t goldAfter;
    };
    // A fresh Knight's first upgrade costs 20, the first power's 20, and dungeon 1's contract
    // pays what it was drawn with (set to 40 below).
    const Case cases[] = {
        {"character, one short", &NamesHolder::characterSelectionScreen, "UpgradeButtonPressed", 19, 19},
        {"character, exact", &NamesHolder::characterSelectionScreen, "UpgradeButtonPressed", 20, 0},
        {"power, one short", &NamesHolder::powersScreen, "ClickOnUpgradeButton", 19, 19},
        {"power, exact", &NamesHolder::powersScreen, "ClickOnUpgradeButton", 20, 0},
        {"contract reward", &NamesHolder::contractsScreen, "PressGetRewardButton", 5, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->characterLevel[0] = 0;
        data->powerLevels[0] = 0;
        // The contract's reward button shows only for a monster the player has discovered.
        data->listOfUnlockedAlchemyRecipes = {"Zombie2"};
        ContractsLogic::Instance()->SetNewContractDataForThisLevel(0);
        data->arrayOfContractMonsterKillProgressForEachLevel[0] = data->arrayOfContractMaxNumberOfMonstersForEachLevel[0];
        data->rewardForCurrentContract[0] = 40;
        data->goldInPosession = c.goldBefore;
        Open(names->*(c.screen));
        ASSERT_EQ(Shown(), std::to_string(c.goldBefore));
        if (Button::FindAllVisible(c.operation).empty()) {
            ADD_FAILURE() << "no visible " << c.operation;
            continue;
        }
        Press(c.operation);
        game.Frames(2);
        EXPECT_EQ(data->goldInPosession, c.goldAfter);
        EXPECT_EQ(Shown(), std::to_string(c.goldAfter));
    }
}

TEST_F(GoldDisplay, GoldEarnedAwayRisesAsANumberUnderTheAmount) {
    GoldAndGemsPanel* gold = GoldAndGemsPanel::Instance();
    Open(names->recipesScreen);
    data->goldInPosession += 35;
    Open(names->mainMenuScreen);
    ASSERT_TRUE(gold->coinUpText->activeInHierarchy());
    EXPECT_EQ(TextOf(gold->coinUpText), "+35");
    EXPECT_EQ(Shown(), "35");
    // Halfway through its rise the number is still under the amount, inside the window.
    game.Wait(0.5f);
    const float amountY = gold->goldText->position().y, riseY = gold->coinUpText->position().y;
    EXPECT_LT(riseY, amountY - 0.15f);
    EXPECT_GT(riseY, amountY - 0.6f);
}

TEST_F(GoldDisplay, GoldSpentOnPowersCountsTowardsTheUpgradesAchievement) {
    data->goldInPosession = 20 + 40;
    data->achievementProgress[4] = 0;
    Open(names->powersScreen);
    Press("ClickOnUpgradeButton");
    Press("ClickOnUpgradeButton");
    EXPECT_EQ(data->powerLevels[0], 2);
    EXPECT_EQ(data->achievementProgress[4], 60);
}
}  // namespace
