// The recipe book's list and the item information panel in the real scene: the springs at both
// ends of the list, a tap on a picture opening the panel, the walk down a recipe and the
// contract line.
#include "game/alchemy/AlchemySaveData.h"
#include "game/presentation/ScreenParameters.h"
#include "game/progression/ContractsLogic.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/screens/RecipesScreen.h"
#include "screens/MenuScreensFixture.h"

namespace {
struct RecipeBook : MenuScreens {
    RecipesScreen* recipes = nullptr;
    void SetUp() override {
        MenuScreens::SetUp();
        Open(names->recipesScreen);
        recipes = RecipesScreen::Instance();
    }
    float Rest() const { return ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints - 0.2f; }
    float End() const {
        return recipes->currentYPositionOfTheRecipesRectangleInWorldPoints - RecipesScreen::firstRowOffset -
               RecipesScreen::rowHeight * static_cast<float>(recipes->listOfRecipeItemsThatAreCurrentlyShownInTheMenu.size());
    }
};

TEST_F(RecipeBook, TheListSpringsBackAtBothEnds) {
    const size_t rows = recipes->listOfRecipeItemsThatAreCurrentlyShownInTheMenu.size();
    ASSERT_GT(rows, 10u) << "dungeon 1 has many recipes";
    float& y = recipes->currentYPositionOfTheRecipesRectangleInWorldPoints;
    EXPECT_FLOAT_EQ(y, Rest());
    // Pulled down, it rises back to its rest position at 10 units a second.
    y = Rest() - 1;
    recipes->MoveRecipesList(0.05f);
    EXPECT_NEAR(y, Rest() - 0.5f, 1e-4);
    recipes->MoveRecipesList(0.2f);
    EXPECT_FLOAT_EQ(y, Rest());
    // Pushed up past its end, it sinks until the end rests 1.4 units above the safe bottom.
    const float lowestEnd = 1.4f - ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints;
    y = lowestEnd + RecipesScreen::firstRowOffset + RecipesScreen::rowHeight * rows + 2;
    recipes->MoveRecipesList(0.1f);
    EXPECT_NEAR(End(), lowestEnd + 1, 1e-3);
    recipes->MoveRecipesList(1);
    EXPECT_NEAR(End(), lowestEnd, 1e-3);
    recipes->MoveRecipesList(1);
    EXPECT_NEAR(End(), lowestEnd, 1e-3);
}

TEST_F(RecipeBook, AShortListRestsAtTheTopWithoutShaking) {
    // Two rows end far above the bottom of the screen.
    recipes->listOfRecipeItemsThatAreCurrentlyShownInTheMenu.resize(2);
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        EXPECT_FLOAT_EQ(recipes->currentYPositionOfTheRecipesRectangleInWorldPoints, Rest()) << "frame " << frame;
    }
}

TEST_F(RecipeBook, DraggingTheListMovesItWithTheFinger) {
    Vector2 start = PixelOf("MouseOffResultIngredient", 1);
    game.Press(start);
    game.Move({start.x, start.y + ScreenParameters::numberOfPixelsInOneWorldPoint * 0.5f});
    EXPECT_NEAR(recipes->currentYPositionOfTheRecipesRectangleInWorldPoints, Rest() + 0.5f, 0.02f);
    game.Release({start.x, start.y + ScreenParameters::numberOfPixelsInOneWorldPoint * 0.5f});
    EXPECT_FALSE(recipes->isMovingRecipesUpOrDown);
    EXPECT_FALSE(names->itemInfoPanel->activeSelf()) << "a drag is no tap";
}

TEST_F(RecipeBook, APictureOpensItsInformationAndTheRecipeCanBeWalkedDown) {
    // Sword2 = Sword1 + Sword1, discovered; Sword3 = Sword1 + Sword2.
    AlchemySaveData::Instance()->UnlockThisRecipeIfItIsNotUnlocked(
        Recipe(ItemType::Sword1, ItemType::Sword1, ItemType::Sword2, HealthMergeType::Sum, RecipeType::Weapon, 99), 0);
    AlchemySaveData::Instance()->UnlockThisRecipeIfItIsNotUnlocked(
        Recipe(ItemType::Sword1, ItemType::Sword2, ItemType::Sword3, HealthMergeType::Sum, RecipeType::Weapon, 99), 0);
    Open(names->recipesScreen);
    ItemInfoPanel* panel = ItemInfoPanel::Instance();
    Press("MouseOffResultIngredient", 1);  // the second row: Sword3
    ASSERT_TRUE(names->itemInfoPanel->activeSelf());
    EXPECT_EQ(panel->shownItemType, ItemType::Sword3);
    EXPECT_TRUE(panel->recipeGroup->activeSelf());
    EXPECT_EQ(panel->ingredientTwoType, ItemType::Sword2);
    EXPECT_FALSE(TextOf(panel->itemDescriptionTextObject).empty());
    Press("ClickOnSecondIngredient");
    EXPECT_EQ(panel->shownItemType, ItemType::Sword2);
    EXPECT_EQ(panel->ingredientOneType, ItemType::Sword1);
    Press("ClickOnFirstIngredient");
    EXPECT_EQ(panel->shownItemType, ItemType::Sword1);
    EXPECT_FALSE(panel->recipeGroup->activeSelf()) << "a basic item has no recipe";
    // The panel keeps the last recipe shown for its buttons, so the walk can go on from Sword2's.
    EXPECT_EQ(panel->ingredientOneType, ItemType::Sword1);
    // The recipe book's own back button comes first among those bound to that operation.
    Press("BackButtonPressed", Button::FindAllVisible("BackButtonPressed").size() - 1);
    EXPECT_FALSE(names->itemInfoPanel->activeSelf());
    EXPECT_TRUE(names->recipesScreen->activeSelf());
}

TEST_F(MenuScreens, TheInformationPanelShowsTheLowestLevelsContract) {
    ContractsLogic* contracts = ContractsLogic::Instance();
    // The main menu may have drawn the first dungeon a contract at start-up; give it another monster.
    data->arrayOfContractMonsterTypesForEachLevel[0] = "Zombie2";
    data->arrayOfContractMonsterTypesForEachLevel[1] = "Skeleton2";
    data->arrayOfContractMonsterKillProgressForEachLevel[1] = 7;
    data->arrayOfContractMaxNumberOfMonstersForEachLevel[1] = 10;
    data->arrayOfContractMonsterTypesForEachLevel[3] = "Skeleton2";
    data->arrayOfContractMonsterKillProgressForEachLevel[3] = 1;
    data->arrayOfContractMaxNumberOfMonstersForEachLevel[3] = 20;
    ASSERT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(1), ItemType::Skeleton2);
    ItemInfoPanel* panel = ItemInfoPanel::Instance();
    names->itemInfoPanel->SetActive(true);
    panel->ShowInfoAboutThisItemType(ItemType::Skeleton2);
    EXPECT_TRUE(panel->contractGroup->activeSelf());
    EXPECT_EQ(TextOf(panel->contractTextObject), "7/10");
    EXPECT_FALSE(panel->recipeGroup->activeSelf()) << "its recipe is not discovered";
    panel->ShowInfoAboutThisItemType(ItemType::Sword1);
    EXPECT_FALSE(panel->contractGroup->activeSelf());
    // Any screen switch closes the panel.
    Open(names->mainMenuScreen);
    EXPECT_FALSE(names->itemInfoPanel->activeSelf());
}
}  // namespace
