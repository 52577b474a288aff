// Recipe levels, full ingredient lists, prices and the recipe-book queries derived from the
// recipe table and the levels' basic types; and the discovery of a recipe with its save, notice
// and achievement check.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/alchemy/AlchemyLogic.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/alchemy/AlchemySaveData.h"
#include "progression/ProgressionFixture.h"

namespace {
using T = ItemType;

// Works on the real recipe table with the progress data of the fixture. One object answers
// questions worked out from the table, the other records discoveries; both meet in the list of
// unlocked recipe names, which some tests fill directly.
class AlchemyLogicTest : public ProgressionFixture {
protected:
    AlchemyLogic* alchemy = AlchemyLogic::Instance();
    AlchemySaveData* discoveries = AlchemySaveData::Instance();

    static Recipe RecipeFor(ItemType result) {
        for (const Recipe& recipe : AlchemyRecipes::GetListOfAllRecipesInTheGame())
            if (recipe.resultType == result) return recipe;
        ADD_FAILURE() << "no recipe makes " << ToString(result);
        return Recipe(T::Null, T::Null, T::Null, HealthMergeType::Sum, RecipeType::Misc, 99);
    }
    // Discovers every recipe of the level except the given ones, without notices.
    void DiscoverLevelExcept(int32_t levelID, std::vector<ItemType> missing) {
        // Names go straight into the progress data, so this triggers no save and no achievement
        // check. A test can then leave one recipe open and discover it through the real call.
        for (const Recipe& recipe : alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::All, levelID))
            if (std::find(missing.begin(), missing.end(), recipe.resultType) == missing.end())
                data->listOfUnlockedAlchemyRecipes.push_back(ToString(recipe.resultType));
    }
    std::filesystem::path Copy1() const { return folder.File("persistent/gameSave.dat"); }
};
}  // namespace

TEST_F(AlchemyLogicTest, RecipeLevelsAreSpreadOverTheFiveDungeons) {
    std::map<int32_t, int32_t> perLevel;
    for (const Recipe& recipe : AlchemyRecipes::GetListOfAllRecipesInTheGame())
        perLevel[alchemy->GetLevelOfRecipeForThisItemType(recipe.resultType)] += 1;
    // The counts add up to 312 recipes. Adding a recipe or moving a basic type to another level
    // shifts them. As the whole map is compared, a recipe placed outside levels 0 to 4 fails as
    // well.
    const std::map<int32_t, int32_t> expected = {{0, 64}, {1, 51}, {2, 71}, {3, 74}, {4, 52}};
    EXPECT_EQ(perLevel, expected);
    // The recipe book's query sees the same split.
    for (const auto& [level, count] : expected)
        EXPECT_EQ(alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::All, level).size(), static_cast<size_t>(count));
    // Levels that have no recipes, and numbers that are no level at all, give an empty list
    // instead of an error.
    for (int32_t level : {5, 6, 9, -1})
        EXPECT_TRUE(alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::All, level).empty()) << level;
}

TEST_F(AlchemyLogicTest, BasicTypesKeepTheirLevel) {
    const struct {
        ItemType type;
        int32_t level;
    } cases[] = {{T::SkeletonCommon, 0}, {T::Coin, 0}, {T::Mushroom1, 1}, {T::WaterDrop, 1}, {T::Mage1, 2},
                 {T::Scythe1, 2},       {T::Tree1, 3}, {T::Embers, 3},    {T::Crystal, 4},   {T::StoneHammer1, 4}};
    // The dictionary is read directly below, so it is filled first.
    alchemy->FillRecipeDictionariesWithDataAboutRecipeLevelsAndRecipeIngredients();
    for (const auto& c : cases) EXPECT_EQ(alchemy->dictionary_LevelsOfBasicIngredientTypes.at(c.type), c.level) << ToString(c.type);
    // Sword2 is made from two Sword1, so it does not count as basic and its level has to be worked
    // out from its ingredients.
    EXPECT_EQ(alchemy->dictionary_LevelsOfBasicIngredientTypes.count(T::Sword2), 0u);
}

TEST_F(AlchemyLogicTest, FullIngredientListIsTheTreeInPreOrder) {
    // Each ingredient is followed at once by its own ingredients. Sword10 is Sword9 and Sword1;
    // Sword9 is Sword8 and Bones; Sword8 is Sword1 and Bones. That gives six entries, with the
    // second Sword1 of the tree coming last.
    EXPECT_EQ(alchemy->GetListOfAllIngredientsToCreateThisitemType(T::Sword10),
              (std::vector<ItemType>{T::Sword9, T::Sword8, T::Sword1, T::Bones, T::Bones, T::Sword1}));
    EXPECT_EQ(alchemy->GetListOfAllIngredientsToCreateThisitemType(T::Sword2), (std::vector<ItemType>{T::Sword1, T::Sword1}));
    EXPECT_EQ(alchemy->GetListOfAllIngredientsToCreateThisitemType(T::SwordCat),
              (std::vector<ItemType>{T::Sword2, T::Sword1, T::Sword1, T::MoveRowOrColumnCharacterSpell}));
    // This query stays at the first step and does not open up Sword9.
    EXPECT_EQ(alchemy->GetListOfTwoIngredientsToCreateThisitemType(T::Sword10), (std::vector<ItemType>{T::Sword9, T::Sword1}));
    // Types without a recipe have nothing behind them.
    for (ItemType basic : {T::Coin, T::SkeletonCommon, T::RubyBig, T::Null}) {
        EXPECT_TRUE(alchemy->GetListOfAllIngredientsToCreateThisitemType(basic).empty()) << ToString(basic);
        EXPECT_TRUE(alchemy->GetListOfTwoIngredientsToCreateThisitemType(basic).empty()) << ToString(basic);
        // Level 0 is also the answer for a type without a recipe, so a 0 alone does not prove that
        // the type belongs to the first dungeon.
        EXPECT_EQ(alchemy->GetLevelOfRecipeForThisItemType(basic), 0);
    }
    // No chain of the table is deep enough for the recursion guard.
    for (const Recipe& recipe : AlchemyRecipes::GetListOfAllRecipesInTheGame())
        EXPECT_FALSE(alchemy->GetListOfAllIngredientsToCreateThisitemType(recipe.resultType).empty());
    EXPECT_FALSE(Log::Contains("recursion error"));
}

TEST_F(AlchemyLogicTest, DepthGuardStopsABranch) {
    alchemy->FillRecipeDictionariesWithDataAboutRecipeLevelsAndRecipeIngredients();
    std::vector<ItemType> list;
    // Starting at depth 19, the two direct ingredients are still added. Going into Sword9 means
    // depth 20, where the guard logs the error and stops; Sword1 has no recipe to go into.
    alchemy->FillTheListOfAllItemTypesToMakeTargetItemTypeWithAlchemy(list, T::Sword10, 19);
    EXPECT_EQ(list, (std::vector<ItemType>{T::Sword9, T::Sword1}));
    EXPECT_TRUE(Log::Contains("ERROR! recursion error when trying to find ingredients, current target type = Sword9"));
    list.clear();
    // Starting at 20 the guard acts before anything is added, so the list stays empty.
    alchemy->FillTheListOfAllItemTypesToMakeTargetItemTypeWithAlchemy(list, T::Sword2, 20);
    EXPECT_TRUE(list.empty());
}

TEST_F(AlchemyLogicTest, PricesAndLevelsOfTheExamples) {
    // The price is a rate times the number of entries in the full ingredient list. The rate is 10
    // for an ordinary weapon, 20 for a weapon of a character and 40 for Misc: Sword10 has six
    // entries, 6 * 10 = 60, and SwordCat has four, 4 * 20 = 80.
    const struct {
        ItemType result;
        int32_t price;
        int32_t level;
    } cases[] = {
        {T::Sword2, 20, 0},           // weapon, two entries
        {T::Sword10, 60, 0},          // weapon, six entries
        {T::Whirlpool, 80, 1},        // Misc, two entries
        {T::SwordCat, 80, 0},         // character recipe, four entries
        {T::BombCommon, 80, 0},       // Misc
        {T::Mushroom2, 20, 1},        // monster
        {T::SkeletonHeadSpell, 160, 0},       // Misc costs 40 an entry, a character's recipe too
        {T::FireWandLightning, 120, 3},       // weapon of a character: 20 x 6 entries
        {T::CrystalCannonLightning, 160, 4},  // Misc of a character: 40 x 4 entries
    };
    for (const auto& c : cases) {
        const Recipe recipe = RecipeFor(c.result);
        EXPECT_EQ(alchemy->GetPriceofThisRecipeItem(recipe), c.price) << ToString(c.result);
        EXPECT_EQ(alchemy->GetLevelOfRecipeForThisItemType(c.result), c.level) << ToString(c.result);
    }
    // A recipe whose result no row makes costs nothing.
    EXPECT_EQ(alchemy->GetPriceofThisRecipeItem(Recipe(T::Coin, T::Coin, T::RubyBig, HealthMergeType::Sum, RecipeType::Weapon, 99)), 0);
}

TEST_F(AlchemyLogicTest, RecipeBookFilters) {
    const auto weapons = alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::Weapon, 0);
    auto has = [](const std::vector<Recipe>& list, ItemType result) {
        return std::any_of(list.begin(), list.end(), [result](const Recipe& r) { return r.resultType == result; });
    };
    // SwordCat belongs to a character but is still listed as a weapon, since the weapon filter
    // goes by recipe type alone.
    EXPECT_TRUE(has(weapons, T::SwordCat));
    EXPECT_TRUE(has(weapons, T::Sword2));
    EXPECT_FALSE(has(weapons, T::Skeleton2));
    for (const Recipe& recipe : weapons) EXPECT_EQ(recipe.recipeType, RecipeType::Weapon);

    for (int32_t level = 0; level <= 4; ++level) {
        const auto all = alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::All, level);
        const auto characters = alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::Character, level);
        size_t byCategory = 0;
        for (RecipeType type : {RecipeType::Monster, RecipeType::Weapon, RecipeType::Misc})
            byCategory += alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(type, level).size();
        // Monster, Weapon and Misc share out all recipes without overlap, so their sizes add up to
        // the full list. Character is not part of the sum because it cuts across the three.
        EXPECT_EQ(byCategory, all.size()) << level;
        for (const Recipe& recipe : characters) EXPECT_NE(recipe.characterID, 99);
        size_t belongingToACharacter = 0;
        for (const Recipe& recipe : all) belongingToACharacter += recipe.characterID != 99;
        // The character filter goes by the character ID and not by the recipe type: it picks each
        // recipe whose ID is not 99.
        EXPECT_EQ(characters.size(), belongingToACharacter) << level;
        // Table order.
        const auto table = AlchemyRecipes::GetListOfAllRecipesInTheGame();
        // The position moves only forward through the table. A recipe listed out of order would be
        // searched for to the end and leave the position at the table's size.
        size_t position = 0;
        for (const Recipe& recipe : all) {
            while (position < table.size() && !(table[position] == recipe)) ++position;
            EXPECT_LT(position, table.size()) << ToString(recipe);
        }
    }
}

TEST_F(AlchemyLogicTest, FirstDiscoverySavesAndShowsTheNoticeOnce) {
    const Recipe sword2 = RecipeFor(T::Sword2);
    EXPECT_FALSE(discoveries->TrueIfThisRecipeIsUnlocked(sword2));
    // No save exists yet, so the file found after the discovery was written by it.
    EXPECT_FALSE(std::filesystem::exists(Copy1()));
    discoveries->UnlockThisRecipeIfItIsNotUnlocked(sword2, 0);
    // A discovery is stored as the name of the recipe's result, which is also what the lookups
    // compare with.
    EXPECT_EQ(data->listOfUnlockedAlchemyRecipes, std::vector<std::string>{"Sword2"});
    EXPECT_TRUE(discoveries->TrueIfThisRecipeIsUnlocked(sword2));
    EXPECT_TRUE(discoveries->TrueIfThisRecipeIsUnlocked(T::Sword2));
    EXPECT_TRUE(discoveries->IsThisRecipeUnlocked(T::Sword2));
    EXPECT_TRUE(std::filesystem::exists(Copy1()));
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending().front().messageType, MessageData::MessageType::RecipeUnlock);
    EXPECT_EQ(Pending().front().messageText, Text("recipeUnlocked"));
    // The wording is given in full as well, because the line above would pass with any text the
    // table holds.
    EXPECT_EQ(Pending().front().messageText, "New recipe discovered!");
    // The notice carries the recipe itself, and this is checked before it is read, since the field
    // may be empty.
    ASSERT_TRUE(Pending().front().recipe.has_value());
    EXPECT_EQ(*Pending().front().recipe, sword2);

    // Deleting the save shows whether the repeated call writes one. A known recipe must leave the
    // list, the queue and the disk alone.
    std::filesystem::remove(Copy1());
    discoveries->UnlockThisRecipeIfItIsNotUnlocked(sword2, 0);
    EXPECT_EQ(data->listOfUnlockedAlchemyRecipes, std::vector<std::string>{"Sword2"});
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Copy1()));
}

TEST_F(AlchemyLogicTest, DiscoveredNamesAreMatchedExactly) {
    // Near misses of the name: wrong case, a trailing space, only the beginning, and nothing at
    // all. None may count as Sword2, and the empty entry must not match the Null type either.
    data->listOfUnlockedAlchemyRecipes = {"sword2", "Sword2 ", "Sword", ""};
    EXPECT_FALSE(discoveries->TrueIfThisRecipeIsUnlocked(T::Sword2));
    EXPECT_FALSE(discoveries->TrueIfThisRecipeIsUnlocked(T::Null));
    EXPECT_FALSE(discoveries->TrueIfThisRecipeIsUnlocked(static_cast<ItemType>(999)));
}

TEST_F(AlchemyLogicTest, TheCoinRecipeIsRememberedByItsCharacterItem) {
    const auto coins = AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin, 0);
    ASSERT_TRUE(coins.has_value());
    discoveries->UnlockThisRecipeIfItIsNotUnlocked(*coins, 0);
    // The stored name is that of the item the recipe makes, and nothing in it points to the two
    // coins.
    EXPECT_EQ(data->listOfUnlockedAlchemyRecipes, std::vector<std::string>{"DiscoverySpell"});
}

TEST_F(AlchemyLogicTest, AllRecipesOfALevel) {
    EXPECT_FALSE(alchemy->TrueIfAllRecipesForThisLevelHaveBeenDiscovered(0));
    // With a single recipe open the level is still incomplete. Adding its name to the list
    // completes it at once, so the answer follows the current list and not an earlier result.
    DiscoverLevelExcept(0, {T::Sword2});
    EXPECT_FALSE(alchemy->TrueIfAllRecipesForThisLevelHaveBeenDiscovered(0));
    data->listOfUnlockedAlchemyRecipes.push_back("Sword2");
    EXPECT_TRUE(alchemy->TrueIfAllRecipesForThisLevelHaveBeenDiscovered(0));
    EXPECT_FALSE(alchemy->TrueIfAllRecipesForThisLevelHaveBeenDiscovered(1));
    // A level without recipes counts as complete.
    EXPECT_TRUE(alchemy->TrueIfAllRecipesForThisLevelHaveBeenDiscovered(5));
}

// The achievement checked is that of the level passed in: the battle's level, not the recipe's.
TEST_F(AlchemyLogicTest, DiscoveryChecksTheAchievementOfTheLevelPassedIn) {
    DiscoverLevelExcept(0, {T::Sword2});
    // This discovery completes level 0, but level 2 is passed in. Level 2 still has open recipes,
    // so achievement 8 stays closed, and achievement 6 is not looked at although its condition now
    // holds.
    discoveries->UnlockThisRecipeIfItIsNotUnlocked(RecipeFor(T::Sword2), 2);
    EXPECT_FALSE(data->achievementUnlocked[6]);
    EXPECT_FALSE(data->achievementUnlocked[8]);

    DiscoverLevelExcept(1, {T::Mushroom2});
    // Here the level passed in matches the one just completed. The achievement is the level plus
    // 6, so 1 gives 7, and its text shows the level plus 1, the 2 expected below.
    discoveries->UnlockThisRecipeIfItIsNotUnlocked(RecipeFor(T::Mushroom2), 1);
    EXPECT_TRUE(data->achievementUnlocked[7]);
    EXPECT_EQ(QueuedTexts().back(), Text("achievement6") + " 2");
}

// Levels 5 and 6 have no recipes, so "all discovered" holds there; they have no achievement of
// their own, and the achievement five places on (more than 10 monsters at once) stays open.
TEST_F(AlchemyLogicTest, DiscoveryInALevelWithoutRecipesCompletesNothing) {
    for (int32_t level : {5, 6, -1, 19}) discoveries->UnlockThisRecipeIfItIsNotUnlocked(RecipeFor(T::Sword2), level);
    for (int32_t level : {5, 6}) discoveries->UnlockThisRecipeIfItIsNotUnlocked(RecipeFor(T::Sword3), level);
    // By the rule of level plus 6, level 5 would land on achievement 11, which has nothing to do
    // with recipes. All 50 flags are checked, so a completion at any other place would be noticed
    // too.
    for (int32_t id = 0; id < 50; ++id) EXPECT_FALSE(data->achievementUnlocked[id]) << id;
}
