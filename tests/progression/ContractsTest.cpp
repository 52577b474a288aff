// Drawing contracts, their rewards and the counting of kills towards them.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "game/alchemy/AlchemyLogic.h"
#include "game/progression/ContractsLogic.h"
#include "progression/ProgressionFixture.h"

namespace {
using T = ItemType;

// Checks the contract logic against the per-level arrays in the player data. Tests prepare those
// arrays, either directly or with SetContract and Discover, call the logic, and then read the same
// arrays and the notice queue to see what changed. The level index ties everything together: it
// selects the stored contract and the monster recipes that can be drawn for it. Draws come from
// the shared random generator, so tests that check a choice among several monsters seed it first.
class ContractsTest : public ProgressionFixture {
protected:
    ContractsLogic* contracts = ContractsLogic::Instance();
    AlchemyLogic* alchemy = AlchemyLogic::Instance();

    void Discover(std::initializer_list<ItemType> types) {
        // Discovery is stored as recipe names rather than enum values, so each type is converted
        // before it is appended. The list keeps the order of the calls.
        for (ItemType type : types) data->listOfUnlockedAlchemyRecipes.push_back(ToString(type));
    }
    void SetContract(int32_t level, const std::string& monster, int32_t required, int32_t progress, int32_t reward) {
        // A contract is spread over four parallel arrays, so all four are written at the same
        // index. Setting only some would leave values of an earlier contract mixed in.
        data->arrayOfContractMonsterTypesForEachLevel[level] = monster;
        data->arrayOfContractMaxNumberOfMonstersForEachLevel[level] = required;
        data->arrayOfContractMonsterKillProgressForEachLevel[level] = progress;
        data->rewardForCurrentContract[level] = reward;
    }
    ItemType FirstMonsterRecipeOfLevel(int32_t level) {
        // front() needs a non-empty list, so this may only be called for a level that has a
        // monster recipe. Level 5, for example, has none.
        return alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::Monster, level).front().resultType;
    }
};
}  // namespace

TEST_F(ContractsTest, RequiredNumberAndRewardByLevel) {
    const struct {
        int32_t level, required, rewardOne, rewardTwo;
    } cases[] = {{0, 5, 20, 40}, {1, 10, 80, 160}, {2, 15, 180, 360}, {3, 20, 320, 640}, {4, 25, 500, 1000}};
    // The required number grows by 5 per level, the reward with the square of level + 1. At level
    // 2 with two ingredients: 5 * 3 = 15 kills, and 20 * 2 * 3 * 3 = 360 gold.
    for (const auto& c : cases) {
        EXPECT_EQ(ContractsLogic::NumberOfMonstersRequiredForThisLevel(c.level), c.required);
        EXPECT_EQ(ContractsLogic::RewardForThisLevelAndNumberOfIngredients(c.level, 1), c.rewardOne);
        EXPECT_EQ(ContractsLogic::RewardForThisLevelAndNumberOfIngredients(c.level, 2), c.rewardTwo);
        // The ingredient count is a plain factor, so zero ingredients give no reward at any of
        // these levels.
        EXPECT_EQ(ContractsLogic::RewardForThisLevelAndNumberOfIngredients(c.level, 0), 0);
    }
}

TEST_F(ContractsTest, StoredNamesThatAreNoTypeReadAsNoContract) {
    // A missing entry, an empty one and an unknown name all read as Null. Matching is
    // case-sensitive: "skeleton2" is rejected while "Skeleton2" is found.
    const struct {
        std::optional<std::string> stored;
        ItemType type;
    } cases[] = {{std::nullopt, T::Null}, {"", T::Null}, {"NoSuchMonster", T::Null}, {"skeleton2", T::Null}, {"Skeleton2", T::Skeleton2}};
    for (const auto& c : cases) {
        data->arrayOfContractMonsterTypesForEachLevel[0] = c.stored;
        EXPECT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(0), c.type);
    }
    // A level without an entry, below or above the array, also reads as Null instead of being used
    // as an index.
    EXPECT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(-1), T::Null);
    EXPECT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(20), T::Null);
}

TEST_F(ContractsTest, DiscoveredMonstersOfALevelInTableOrder) {
    // Zombie2 is discovered before Skeleton2 but expected after it, so the result cannot simply
    // follow discovery order. Sword2 must be filtered out because it is not a monster, and
    // Mushroom2 shows up only for level 1.
    Discover({T::Zombie2, T::Skeleton2, T::Sword2, T::Mushroom2});
    EXPECT_EQ(contracts->GetListOfDiscoveredMonstersForThisLevel(0), (std::vector<ItemType>{T::Skeleton2, T::Zombie2}));
    EXPECT_EQ(contracts->GetListOfDiscoveredMonstersForThisLevel(1), (std::vector<ItemType>{T::Mushroom2}));
}

// With nothing discovered a level still gets a contract: its first monster recipe.
TEST_F(ContractsTest, NothingDiscoveredFallsBackToTheFirstMonsterRecipe) {
    for (int32_t level = 0; level < ContractsLogic::numberOfLevelsWithContracts; ++level) {
        contracts->SetNewContractDataForThisLevel(level);
        const ItemType first = FirstMonsterRecipeOfLevel(level);
        // The reward depends on the ingredients behind the drawn monster, so the count is taken
        // from the same recipe data instead of being fixed here.
        const auto n = static_cast<int32_t>(alchemy->GetListOfAllIngredientsToCreateThisitemType(first).size());
        EXPECT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(level), first) << level;
        EXPECT_EQ(data->arrayOfContractMaxNumberOfMonstersForEachLevel[level], 5 * (level + 1));
        EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[level], 0);
        EXPECT_EQ(data->rewardForCurrentContract[level], 20 * n * (level + 1) * (level + 1)) << level;
    }
    // Fixed values for level 0 guard against the logic and the helper being wrong in the same way:
    // Skeleton2 with two ingredients gives 20 * 2 * 1 * 1 = 40.
    EXPECT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(0), T::Skeleton2);
    EXPECT_EQ(data->rewardForCurrentContract[0], 40);
}

TEST_F(ContractsTest, OnlySimpleDiscoveredMonstersOtherThanTheCurrentOneAreDrawn) {
    // Skeleton3 has four ingredients behind it; Skeleton2 and Zombie2 two.
    Discover({T::Skeleton2, T::Skeleton3, T::Zombie2});
    // A set gathers the results of many seeds, so it shows both that each eligible monster can
    // come up and that Skeleton3 does not.
    std::set<ItemType> drawn;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Reseeding before each draw makes the result depend on this seed alone, not on how many
        // numbers were used earlier.
        Random::Seed(seed);
        drawn.insert(contracts->DrawNewContractMonsterForThisLevel(0, T::Null));
    }
    EXPECT_EQ(drawn, (std::set<ItemType>{T::Skeleton2, T::Zombie2}));
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        // With Skeleton2 excluded as the current monster only Zombie2 is left, so the seed must
        // make no difference.
        EXPECT_EQ(contracts->DrawNewContractMonsterForThisLevel(0, T::Skeleton2), T::Zombie2);
    }
}

TEST_F(ContractsTest, TheOnlyEligibleMonsterBeingCurrentFallsBack) {
    Discover({T::Zombie2, T::Zombie3});
    // The finished contract for Zombie2 excludes the one monster that could be drawn, since
    // Zombie3 is not eligible either. The fallback then picks Skeleton2 although it was never
    // discovered.
    SetContract(0, "Zombie2", 5, 5, 40);
    contracts->SetNewContractDataForThisLevel(0);
    EXPECT_EQ(contracts->GetCurrentContractMonsterTypeForThisLevelID(0), T::Skeleton2);
    // Progress stood at 5, so zero here shows that a new contract restarts the count.
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[0], 0);
}

TEST_F(ContractsTest, ALevelWithoutMonsterRecipesKeepsItsContract) {
    // The level has a storage entry but no monster recipe. The draw must stop before writing, or
    // the stored name and the progress of 2 would be lost.
    SetContract(5, "Skeleton2", 5, 2, 40);
    contracts->SetNewContractDataForThisLevel(5);
    EXPECT_EQ(data->arrayOfContractMonsterTypesForEachLevel[5], std::optional<std::string>("Skeleton2"));
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[5], 2);
    EXPECT_TRUE(Log::Contains("WARNING! level 5 has no monster recipe to draw a contract from"));
    contracts->SetNewContractDataForThisLevel(20);
    contracts->SetNewContractDataForThisLevel(-1);
    EXPECT_TRUE(Log::Contains("ERROR! no contract entry for level 20"));
}

TEST_F(ContractsTest, KillsCountUpToTheRequiredNumber) {
    // Three kills replace the usual 10 of level 1, so the test can reach completion in a few
    // calls.
    SetContract(1, "Mushroom2", 3, 0, 160);
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Mushroom2, 0);  // another level
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Mushroom3, 1);  // another monster
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[1], 0);
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Mushroom2, 1);
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Mushroom2, 1);
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[1], 2);
    // Two of three kills are not enough for a notice; it is raised by the kill that reaches the
    // required number.
    EXPECT_TRUE(QueuedTexts().empty());
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Mushroom2, 1);
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[1], 3);
    ASSERT_EQ(QueuedTexts(), std::vector<std::string>{Text("contractCompleted")});
    EXPECT_EQ(Pending().back().itemTypeForRecipeMessage, T::ContractItem);
    // The achievement entry rises once per completed contract, not once per kill.
    EXPECT_EQ(data->achievementProgress[16], 1);
    // Past completion nothing more is counted or announced.
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Mushroom2, 1);
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[1], 3);
    EXPECT_EQ(QueuedTexts().size(), 1u);
    EXPECT_EQ(data->achievementProgress[16], 1);
}

// Levels without a contract have no monster type; items without a type must not count there.
TEST_F(ContractsTest, NoContractCountsNothing) {
    // An empty contract reads as Null, so a plain comparison would match an item of type Null and
    // count it. This call fails if that guard is removed.
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Null, 0);
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Skeleton2, 0);
    contracts->IncreaseContractKillCountIfItWasAContractMonster(T::Skeleton2, 57);
    EXPECT_EQ(data->arrayOfContractMonsterKillProgressForEachLevel[0], 0);
    EXPECT_TRUE(QueuedTexts().empty());
}
