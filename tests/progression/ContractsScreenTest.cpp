// The contracts screen: the level row, the contract of the chosen level and collecting its reward.
#include <gtest/gtest.h>

#include "game/screens/ContractsScreen.h"
#include "progression/ProgressionFixture.h"

namespace {
// Sets up a contracts screen with five levels and every object it draws to. The tests set
// discovered recipes, kills and unlocked levels in the player data, then refresh the screen or
// press its buttons. A contract is drawn when a level is first shown, so the recipes have to be in
// place before that.
class ContractsScreenTest : public ProgressionFixture {
protected:
    ContractsScreen* screen = nullptr;

    ContractsScreenTest() {
        SceneObject* root = NewSceneObject("Contracts Screen");
        screen = root->AddComponent<ContractsScreen>();
        screen->itemSpriteObject = SpriteObject("monster", root);
        screen->itemShadowSpriteObject = SpriteObject("shadow", root);
        screen->rewardGroup = NewSceneObject("reward", root);
        screen->rewardProgressTextObject = TextObject("progress", screen->rewardGroup);
        screen->rewardPriceText = TextObject("price", screen->rewardGroup);
        screen->rewardButton = NewSceneObject("button", screen->rewardGroup);
        screen->getRewardButtonColorBackground = SpriteObject("background", screen->rewardButton);
        screen->discoverRecipeText = TextObject("discover", root);
        screen->levelSelectionSprite = SpriteObject("frame", root);
        for (int i = 0; i < 5; ++i) {
            SceneObject* number = TextObject("level", root);
            // Each number gets its own x position, so the position of the selection frame tells
            // which level is chosen.
            number->localPosition = {static_cast<float>(i), 2, 0};
            screen->levelNumberArray.push_back(number);
            screen->levelLockArray.push_back(SpriteObject("lock", root));
        }
    }
    static Color ColourOf(const SceneObject* object) { return object->GetComponent<SpriteRenderer>()->color; }
};
}  // namespace

TEST_F(ContractsScreenTest, UndiscoveredContractMonsterShowsTheDiscoverText) {
    screen->RefreshScreen();
    // A first visit draws the level's contract: nothing discovered, so the first monster recipe.
    EXPECT_EQ(data->arrayOfContractMonsterTypesForEachLevel[0], std::optional<std::string>("Skeleton2"));
    EXPECT_FALSE(screen->rewardGroup->activeSelf());
    EXPECT_TRUE(screen->discoverRecipeText->activeSelf());
    EXPECT_FALSE(screen->levelLockArray[0]->activeSelf());
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(screen->levelLockArray[i]->activeSelf()) << i;
    // The frame takes the place of level 0's number but with z at -1.
    EXPECT_EQ(screen->levelSelectionSprite->position(), (Vector3{0, 2, -1}));
}

TEST_F(ContractsScreenTest, DiscoveredMonsterShowsProgressAndReward) {
    // With one discovered recipe the draw can only give Zombie2, which makes the expected texts
    // certain.
    data->listOfUnlockedAlchemyRecipes = {"Zombie2"};
    screen->RefreshScreen();
    EXPECT_EQ(data->arrayOfContractMonsterTypesForEachLevel[0], std::optional<std::string>("Zombie2"));
    EXPECT_TRUE(screen->rewardGroup->activeSelf());
    EXPECT_FALSE(screen->discoverRecipeText->activeSelf());
    EXPECT_EQ(TextOf(screen->rewardProgressTextObject), "0/5");
    EXPECT_EQ(TextOf(screen->rewardPriceText), "40");
    EXPECT_EQ(ColourOf(screen->getRewardButtonColorBackground), Color::FromBytes(160, 147, 142));
    data->arrayOfContractMonsterKillProgressForEachLevel[0] = 5;
    // Writing the kill count does not redraw anything; the text and the button colour change only
    // with this refresh.
    screen->RefreshScreen();
    EXPECT_EQ(TextOf(screen->rewardProgressTextObject), "5/5");
    EXPECT_EQ(ColourOf(screen->getRewardButtonColorBackground), Color::FromBytes(244, 180, 27));
}

TEST_F(ContractsScreenTest, RewardIsPaidOnlyForACompleteContract) {
    // Two discovered recipes let the next contract ask for a different monster than the one just
    // completed.
    data->listOfUnlockedAlchemyRecipes = {"Zombie2", "Skeleton2"};
    screen->RefreshScreen();
    // Four of five kills is the last count that must still pay nothing.
    data->arrayOfContractMonsterKillProgressForEachLevel[0] = 4;
    screen->PressGetRewardButton();
    EXPECT_EQ(data->goldInPosession, 0);
    // This has to be a copy, because collecting the reward replaces the stored name.
    const std::string before = *data->arrayOfContractMonsterTypesForEachLevel[0];
    data->arrayOfContractMonsterKillProgressForEachLevel[0] = 5;
    screen->PressGetRewardButton();
    EXPECT_EQ(data->goldInPosession, 40);
    EXPECT_FALSE(screen->rewardButton->activeSelf());
    // The next contract is drawn at once and asks for another monster.
    EXPECT_NE(*data->arrayOfContractMonsterTypesForEachLevel[0], before);
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[0], 0);
    // The new contract starts at 0 kills, so a second press cannot pay again and the gold stays at
    // 40.
    screen->PressGetRewardButton();
    EXPECT_EQ(data->goldInPosession, 40);
    // The screen redraws itself a second later.
    Frames(30);
    // The two waits bracket the delay: the button is still hidden after 30 frames and back after
    // 70.
    EXPECT_FALSE(screen->rewardButton->activeSelf());
    Frames(40);
    EXPECT_TRUE(screen->rewardButton->activeSelf());
    EXPECT_EQ(TextOf(screen->rewardProgressTextObject), "0/5");
}

TEST_F(ContractsScreenTest, OnlyUnlockedLevelsCanBeChosen) {
    // Level 2 is still locked, so the press leaves level 0 selected.
    screen->ContractsScreenLevelId2Press();
    EXPECT_EQ(screen->SelectedLevelID(), 0);
    data->levelIsUnlocked[2] = true;
    // Once unlocked, the same press moves the frame to x = 2 and draws that level's contract,
    // which asks for 15 monsters where level 0 asks for 5.
    screen->ContractsScreenLevelId2Press();
    EXPECT_EQ(screen->SelectedLevelID(), 2);
    EXPECT_FALSE(screen->levelLockArray[2]->activeSelf());
    EXPECT_EQ(screen->levelSelectionSprite->position(), (Vector3{2, 2, -1}));
    EXPECT_EQ(data->arrayOfContractMaxNumberOfMonstersForEachLevel[2], 15);
}
