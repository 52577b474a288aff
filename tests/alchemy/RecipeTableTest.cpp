// Integrity of the recipe table: the checks below look at the table as a whole, so that a row
// typed wrongly (a swapped ingredient, a wrong result, a lost mark) breaks one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/alchemy/AlchemyRecipes.h"
#include "game/core/ItemType.h"

namespace {

using T = ItemType;

// Checks the recipe table as data: its size, the order of its rows, its families, the uniqueness
// of results and pairs, and the totals that a mistyped row would shift. All tests read one copy of
// the table, fetched on first use and kept until the program ends, so references to its rows stay
// valid. The tree helpers look up the row that makes a type and repeat this for both ingredients
// until they reach types that no row makes; the tests on chain depth, ingredient trees and recipe
// levels build on them. Rows are numbered from 1 in tests and messages, so row n is at index n -
// 1.
const std::vector<Recipe>& Table() {
    static const std::vector<Recipe> table = AlchemyRecipes::GetListOfAllRecipesInTheGame();
    return table;
}

// Finds the row by its result, the reverse of a merge. The first match is enough because no result
// stands in two rows, as EveryResultStandsInExactlyOneRow checks. Nullopt means that no merge
// makes the type, which is where the tree walks end.
std::optional<Recipe> RecipeMaking(ItemType result) {
    for (const Recipe& recipe : Table())
        if (recipe.resultType == result) return recipe;
    return std::nullopt;
}

// The ingredient tree behind a result in pre-order (first, its tree, second, its tree), as the
// recipe book prices it. Stops at depth 20 and reports it, so a cycle fails instead of hanging.
void CollectIngredients(ItemType target, int depth, std::vector<ItemType>& list, bool& tooDeep) {
    // The longest chain in the table has five merges, so only a cycle, or a table grown far
    // deeper, reaches this limit.
    if (depth >= 20) {
        tooDeep = true;
        return;
    }
    const std::optional<Recipe> recipe = RecipeMaking(target);
    if (!recipe) return;
    for (ItemType ingredient : {recipe->firstIngredient, recipe->secondIngredient}) {
        // The ingredient goes in before its own tree, which gives the pre-order. For SwordCat the
        // list grows as Sword2, then Sword1 and Sword1 from Sword2's row, then
        // MoveRowOrColumnCharacterSpell.
        list.push_back(ingredient);
        CollectIngredients(ingredient, depth + 1, list, tooDeep);
    }
}

// The list leaves out the target itself and keeps repeats; it is empty for a type that no row
// makes. The depth check is an EXPECT because GoogleTest's ASSERT macros work only in functions
// that return void.
std::vector<ItemType> AllIngredientsOf(ItemType target) {
    std::vector<ItemType> list;
    bool tooDeep = false;
    CollectIngredients(target, 0, list, tooDeep);
    EXPECT_FALSE(tooDeep) << ToString(target);
    return list;
}

// Number of merges on the longest path from the result down to types that no recipe makes.
// `path` holds the results being expanded, so a result met again on its own path is a cycle.
int ChainDepth(ItemType target, std::set<ItemType>& path, bool& cycle) {
    const std::optional<Recipe> recipe = RecipeMaking(target);
    // Leaves before `path` is touched, so only types made by a recipe are ever held in it.
    if (!recipe) return 0;
    if (!path.insert(target).second) {
        cycle = true;
        return 0;
    }
    // One merge plus the deeper of the two sides. For SwordCat, Sword2 counts 1 (both its swords
    // are 0) and the spell 0, so the result is 1 + 1 = 2.
    const int depth = 1 + std::max(ChainDepth(recipe->firstIngredient, path, cycle),
                                   ChainDepth(recipe->secondIngredient, path, cycle));
    // Without this, a result used on both sides would look like a cycle: Sword18 is made of Sword2
    // and Sword2, and the second one would still find the first in `path`.
    path.erase(target);
    return depth;
}

// A value counts as an item type only if it has a name, which catches a number in a row that
// stands for no item.
bool IsNamedItemType(ItemType type) {
    return !ItemTypeName(type).empty();
}

// The index is the character id, so the order matters: CharacterRowsUseTheirCharactersItem matches
// an ingredient at index 3 with rows whose characterID is 3.
const ItemType kCharacterItems[] = {T::DiscoverySpell,
                                    T::DestroyUndiscoveredItemsSpell,
                                    T::MoveRowOrColumnCharacterSpell,
                                    T::VampireHealing,
                                    T::CharacterLightning,
                                    T::CharacterGoldBomb};

}  // namespace

TEST(RecipeTable, HasAllRowsWithValidTypesAndValues) {
    ASSERT_EQ(Table().size(), 312u);
    for (size_t i = 0; i < Table().size(); ++i) {
        const Recipe& recipe = Table()[i];
        // Adds the row to every failure below, since the checks themselves would show only a type
        // or a value.
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + ToString(recipe));
        for (ItemType type : {recipe.firstIngredient, recipe.secondIngredient, recipe.resultType}) {
            EXPECT_TRUE(IsNamedItemType(type));
            EXPECT_NE(type, T::Null);
        }
        EXPECT_TRUE(recipe.healthMergeType == HealthMergeType::Sum ||
                    recipe.healthMergeType == HealthMergeType::FirstMinusOne);
        // RecipeType::Character is left out on purpose: it belongs to the recipe made for two
        // coins, which has no row here.
        EXPECT_TRUE(recipe.recipeType == RecipeType::Monster || recipe.recipeType == RecipeType::Weapon ||
                    recipe.recipeType == RecipeType::Misc);
        // 0 to 5 tie a row to one character; 99 opens it to everyone.
        EXPECT_TRUE((recipe.characterID >= 0 && recipe.characterID <= 5) || recipe.characterID == 99);
    }
}

// The two counts add up to all 312 rows. They agree with the families below: rows 42 to 180 are
// 139 monster rows, less row 121, which uses Sum, leaves 138 with FirstMinusOne; the other 173
// rows and row 121 make 174.
TEST(RecipeTable, UsesSumAndFirstMinusOneInTheStatedNumbers) {
    const auto sum = std::count_if(Table().begin(), Table().end(),
                                   [](const Recipe& r) { return r.healthMergeType == HealthMergeType::Sum; });
    const auto firstMinusOne = std::count_if(Table().begin(), Table().end(), [](const Recipe& r) {
        return r.healthMergeType == HealthMergeType::FirstMinusOne;
    });
    EXPECT_EQ(sum, 174);
    EXPECT_EQ(firstMinusOne, 138);
}

// Each family of rows shares one health rule and one category; the mushroom of the Vampire is
// the one row that carries a rule of its own.
TEST(RecipeTable, EveryFamilyHasItsHealthRuleAndCategory) {
    struct Family {
        const char* name;
        // Both ends belong to the family and count from 1, so Swords 1 to 19 are the indexes 0 to
        // 18.
        int firstRow;
        int lastRow;
        HealthMergeType health;
        RecipeType category;
    };
    const Family families[] = {
        {"Swords", 1, 19, HealthMergeType::Sum, RecipeType::Weapon},
        {"Clubs", 20, 27, HealthMergeType::Sum, RecipeType::Weapon},
        {"Bombs and dynamite", 28, 41, HealthMergeType::Sum, RecipeType::Misc},
        {"Skeletons", 42, 56, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Zombies", 57, 70, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Trees", 71, 84, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Fire elements", 85, 101, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Mushrooms", 102, 121, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Jellyfish", 122, 134, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Iron knights", 135, 145, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Mages", 146, 156, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Stone monsters", 157, 169, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Crystal monsters", 170, 180, HealthMergeType::FirstMinusOne, RecipeType::Monster},
        {"Fire wands", 181, 195, HealthMergeType::Sum, RecipeType::Weapon},
        {"Wooden clubs", 196, 210, HealthMergeType::Sum, RecipeType::Weapon},
        {"Scythes", 211, 222, HealthMergeType::Sum, RecipeType::Weapon},
        {"Whips", 223, 239, HealthMergeType::Sum, RecipeType::Weapon},
        {"Hooks", 240, 254, HealthMergeType::Sum, RecipeType::Weapon},
        {"Lassos", 255, 256, HealthMergeType::Sum, RecipeType::Weapon},
        {"Stone hammers", 257, 268, HealthMergeType::Sum, RecipeType::Weapon},
        {"Lightning spells", 269, 277, HealthMergeType::Sum, RecipeType::Weapon},
        {"Flamethrowers", 278, 281, HealthMergeType::Sum, RecipeType::Misc},
        {"Potions", 282, 287, HealthMergeType::Sum, RecipeType::Misc},
        {"Spells, devices and materials", 288, 312, HealthMergeType::Sum, RecipeType::Misc},
    };
    // Stops the test when rows are lacking, because the loop below indexes the table up to row
    // 312.
    ASSERT_EQ(Table().size(), 312u);
    int nextRow = 1;
    for (const Family& family : families) {
        // Each family has to begin right after the one before it, so the ranges can neither
        // overlap nor leave a row unchecked. Clubs, for instance, must start at 19 + 1 = 20.
        EXPECT_EQ(family.firstRow, nextRow) << family.name;
        nextRow = family.lastRow + 1;
        for (int row = family.firstRow; row <= family.lastRow; ++row) {
            const Recipe& recipe = Table()[row - 1];
            SCOPED_TRACE(std::string(family.name) + ", row " + std::to_string(row) + ": " + ToString(recipe));
            // Only the health rule differs in row 121; its category is still Monster like the rest
            // of the mushrooms.
            const HealthMergeType expectedHealth = row == 121 ? HealthMergeType::Sum : family.health;
            EXPECT_EQ(recipe.healthMergeType, expectedHealth);
            EXPECT_EQ(recipe.recipeType, family.category);
        }
    }
    // One past the last row: the final family ends at 312, so nothing after it is left out.
    EXPECT_EQ(nextRow, 313);
}

// Rows picked from every family: its first and last rows, the character rows and the rows whose
// ingredient pairs were chosen for the game (173 and 209).
TEST(RecipeTable, RowsStandInTheirPlaces) {
    struct Row {
        int number;
        // The braces give first ingredient, second ingredient, result, health rule, category and
        // character id, in that order.
        Recipe recipe;
    };
    // The short names keep each expected row on one line.
    const HealthMergeType S = HealthMergeType::Sum;
    const HealthMergeType M = HealthMergeType::FirstMinusOne;
    const RecipeType W = RecipeType::Weapon;
    const RecipeType X = RecipeType::Misc;
    const RecipeType Mo = RecipeType::Monster;
    const Row rows[] = {
        {1, {T::Sword1, T::Sword1, T::Sword2, S, W, 99}},
        {3, {T::Sword1, T::Coin, T::Sword4, S, W, 99}},
        {9, {T::Sword9, T::Sword1, T::Sword10, S, W, 99}},
        {17, {T::Sword2, T::Sword2, T::Sword18, S, W, 99}},
        {18, {T::Sword2, T::MoveRowOrColumnCharacterSpell, T::SwordCat, S, W, 2}},
        {19, {T::Sword2, T::VampireHealing, T::SwordVampireCharacter, S, W, 3}},
        {20, {T::Bones, T::Bones, T::Club1, S, W, 99}},
        {27, {T::DiscoverySpell, T::Club1, T::ClubDiscoverySpell, S, W, 0}},
        {28, {T::Coin, T::HealingPotion, T::BombCommon, S, X, 99}},
        {33, {T::SkeletonCommon, T::CharacterGoldBomb, T::BombSkeletonHead, S, X, 5}},
        {37, {T::CrystalMonster4, T::CharacterGoldBomb, T::BombGoldCrystal, S, X, 5}},
        {41, {T::Dynamite2, T::Dynamite2, T::Dynamite4, S, X, 99}},
        {42, {T::SkeletonCommon, T::Bones, T::Skeleton2, M, Mo, 99}},
        {56, {T::SkeletonCommon, T::BombCommon, T::Skeleton16, M, Mo, 99}},
        {57, {T::Zombie1, T::Bones, T::Zombie2, M, Mo, 99}},
        {70, {T::Zombie4, T::BombCommon, T::Zombie15, M, Mo, 99}},
        {71, {T::Tree1, T::Branch, T::Tree2, M, Mo, 99}},
        {84, {T::Tree1, T::Box, T::Tree15, M, Mo, 99}},
        {85, {T::FireElement1, T::Embers, T::FireElement2, M, Mo, 99}},
        {101, {T::FireElement3, T::HealingPotion, T::FireElement17, M, Mo, 99}},
        {102, {T::Mushroom1, T::PoisonDrop, T::Mushroom2, M, Mo, 99}},
        {117, {T::Mushroom1, T::DiscoverySpell, T::MushroomDiscovery, M, Mo, 0}},
        {121, {T::Mushroom1, T::VampireHealing, T::MushroomVampireCharacter, S, Mo, 3}},
        {122, {T::Gellyfish1, T::WaterDrop, T::Gellyfish2, M, Mo, 99}},
        {134, {T::Gellyfish4, T::Coin, T::Gellyfish14, M, Mo, 99}},
        {135, {T::IronKnight1, T::Iron, T::IronKnight2, M, Mo, 99}},
        {145, {T::IronKnight3, T::HealingPotion, T::IronKnight12, M, Mo, 99}},
        {146, {T::Mage1, T::Rope, T::Mage2, M, Mo, 99}},
        {156, {T::Mage3, T::HealingPotion, T::Mage12, M, Mo, 99}},
        {157, {T::StoneMonster1, T::Stone, T::StoneMonster2, M, Mo, 99}},
        {169, {T::StoneMonster3, T::HealingPotion, T::StoneMonster14, M, Mo, 99}},
        {170, {T::CrystalMonster1, T::Crystal, T::CrystalMonster2, M, Mo, 99}},
        {171, {T::CrystalMonster2, T::Crystal, T::CrystalMonster3, M, Mo, 99}},
        {173, {T::CrystalMonster2, T::Coin, T::CrystalMonster5, M, Mo, 99}},
        {180, {T::CrystalMonster3, T::HealingPotion, T::CrystalMonster12, M, Mo, 99}},
        {181, {T::Branch, T::Embers, T::FireWand1, S, W, 99}},
        {195, {T::FireWand2, T::CharacterLightning, T::FireWandLightning, S, W, 4}},
        {196, {T::Branch, T::Branch, T::WoodenClub1, S, W, 99}},
        {203, {T::WoodenClub1, T::HealingPotion, T::WoodenClub8, S, W, 99}},
        {209, {T::WoodenClub3, T::HealingPotion, T::WoodenClub14, S, W, 99}},
        {210, {T::VampireHealing, T::WoodenClub1, T::ClubVampireCharacter, S, W, 3}},
        {211, {T::Iron, T::Iron, T::Scythe1, S, W, 99}},
        {222, {T::Scythe1, T::VampireHealing, T::ScytheVampireCharacter, S, W, 3}},
        {223, {T::Rope, T::Rope, T::Whip1, S, W, 99}},
        {238, {T::Whip1, T::DestroyUndiscoveredItemsSpell, T::WhipCharacter, S, W, 1}},
        {239, {T::Whip1, T::CharacterLightning, T::WhipLightning, S, W, 4}},
        {240, {T::Iron, T::Rope, T::Hook1, S, W, 99}},
        {254, {T::Hook3, T::HealingPotion, T::Hook15, S, W, 99}},
        {255, {T::Coin, T::Rope, T::Lasso1, S, W, 99}},
        {256, {T::Coin, T::Lasso1, T::Lasso2, S, W, 99}},
        {257, {T::Stone, T::Stone, T::StoneHammer1, S, W, 99}},
        {267, {T::StoneHammer1, T::DestroyUndiscoveredItemsSpell, T::StoneHammerWanderer, S, W, 1}},
        {268, {T::StoneHammer1, T::VampireHealing, T::StoneHammerVampireCharacter, S, W, 3}},
        {269, {T::Coin, T::Crystal, T::LightningSpell1, S, W, 99}},
        {275, {T::Crystal, T::MoveRowOrColumnCharacterSpell, T::MovementCatBig, S, W, 2}},
        {276, {T::CharacterLightning, T::Bones, T::LighntingSpellSkeletons, S, W, 4}},
        {277, {T::PoisonDropsDetonator, T::CharacterLightning, T::LightningSpellMushroom, S, W, 4}},
        {278, {T::Embers, T::Coin, T::Flamethrower1, S, X, 99}},
        {281, {T::Flamethrower1, T::MoveRowOrColumnCharacterSpell, T::FlamethrowerCat, S, X, 2}},
        {282, {T::HealingPotion, T::HealingPotion, T::HealingPotionBig, S, X, 99}},
        {285, {T::HealingPotionBlue1, T::DestroyUndiscoveredItemsSpell, T::HealingPotionBlueSpell, S, X, 1}},
        {287, {T::HealingPotionBig, T::VampireHealing, T::VampireHealingBig, S, X, 3}},
        {288, {T::DestroyUndiscoveredItemsSpell, T::Skeleton2, T::SkeletonHeadSpell, S, X, 1}},
        {302, {T::WaterDrop, T::MoveRowOrColumnCharacterSpell, T::CoinDetonator, S, X, 2}},
        {307, {T::Crystal, T::HealingPotion, T::Ruby, S, X, 99}},
        {311, {T::CrystalCannon1, T::DiscoverySpell, T::CrystalCannonGold, S, X, 0}},
        {312, {T::CrystalCannon1, T::CharacterLightning, T::CrystalCannonLightning, S, X, 4}},
    };
    ASSERT_EQ(Table().size(), 312u);
    // An inserted or deleted row shifts all the rows after it, so a mistake near the top shows up
    // as a run of failures from that row on.
    for (const Row& row : rows) EXPECT_EQ(Table()[row.number - 1], row.recipe) << "row " << row.number;
}

// The recipe book keys its pages by result type, so every result may stand in one row only.
TEST(RecipeTable, EveryResultStandsInExactlyOneRow) {
    std::map<ItemType, int> rowOfResult;
    for (size_t i = 0; i < Table().size(); ++i) {
        // emplace leaves an existing entry alone, so for a repeated result the map still holds the
        // earlier row and the message can name both.
        const auto inserted = rowOfResult.emplace(Table()[i].resultType, static_cast<int>(i + 1));
        EXPECT_TRUE(inserted.second) << ToString(Table()[i].resultType) << " in rows "
                                     << rowOfResult[Table()[i].resultType] << " and " << i + 1;
    }
}

// A pair in two rows would hide the later row from every merge.
TEST(RecipeTable, EveryIngredientPairStandsInExactlyOneRow) {
    std::map<std::pair<ItemType, ItemType>, int> rowOfPair;
    for (size_t i = 0; i < Table().size(); ++i) {
        const Recipe& recipe = Table()[i];
        // Puts the smaller type first, so that Sword1 with Coin and Coin with Sword1 get the same
        // key, just as a merge treats them alike. minmax returns references; they point into the
        // shared table, which outlives the loop.
        const auto pair = std::minmax(recipe.firstIngredient, recipe.secondIngredient);
        const auto inserted = rowOfPair.emplace(pair, static_cast<int>(i + 1));
        EXPECT_TRUE(inserted.second) << ToString(recipe) << " shares its pair with row " << rowOfPair[pair];
    }
}

TEST(RecipeTable, NoResultIsItsOwnAncestorAndNoChainIsDeeperThanFive) {
    int deepest = 0;
    std::set<ItemType> deepestResults;
    for (const Recipe& recipe : Table()) {
        // Both start fresh for each row, so a cycle found behind one result is not reported for
        // the next.
        std::set<ItemType> path;
        bool cycle = false;
        const int depth = ChainDepth(recipe.resultType, path, cycle);
        EXPECT_FALSE(cycle) << ToString(recipe);
        // A deeper chain drops the results collected so far, and the next check then adds the new
        // one. Results of equal depth only reach that second check, so ties are kept: FireWand8
        // and FireWand13 both end up in the set with depth 5.
        if (depth > deepest) {
            deepest = depth;
            deepestResults.clear();
        }
        if (depth == deepest) deepestResults.insert(recipe.resultType);
    }
    EXPECT_EQ(deepest, 5);
    EXPECT_EQ(deepestResults, (std::set<ItemType>{T::FireWand8, T::FireWand13}));
}

// Every ItemType falls in exactly one class: made by one row, a starting ingredient that no row
// makes, a type with a class but no recipe, or a tile that is no ingredient at all.
TEST(RecipeTable, SplitsEveryItemTypeIntoResultsStartingIngredientsAndTheRest) {
    const std::set<ItemType> startingIngredients = {T::SkeletonCommon,
                                                    T::Zombie1,
                                                    T::Tree1,
                                                    T::FireElement1,
                                                    T::Mushroom1,
                                                    T::Gellyfish1,
                                                    T::IronKnight1,
                                                    T::Mage1,
                                                    T::StoneMonster1,
                                                    T::CrystalMonster1,
                                                    T::HealingPotion,
                                                    T::Sword1,
                                                    T::Bones,
                                                    T::Coin,
                                                    T::Branch,
                                                    T::Embers,
                                                    T::WaterDrop,
                                                    T::PoisonDrop,
                                                    T::Rope,
                                                    T::Iron,
                                                    T::Stone,
                                                    T::Crystal,
                                                    T::DiscoverySpell,
                                                    T::DestroyUndiscoveredItemsSpell,
                                                    T::MoveRowOrColumnCharacterSpell,
                                                    T::VampireHealing,
                                                    T::CharacterLightning,
                                                    T::CharacterGoldBomb};
    // These types are neither made nor used by a row. Giving one of them a recipe means removing
    // it from this list, or it would fall in two classes.
    const std::set<ItemType> withoutRecipe = {T::RubyBig, T::Flamethrower4, T::Ore2, T::Ore3};
    const std::set<ItemType> notIngredients = {T::Null, T::NewLevel, T::AchievementItem, T::ContractItem,
                                               T::UndiscoveredTile};
    // A set drops repeats silently, so the size shows whether a type was listed twice: 10
    // monsters, 12 items and materials and 6 character items make 28.
    ASSERT_EQ(startingIngredients.size(), 28u);

    std::set<ItemType> results;
    std::set<ItemType> ingredients;
    for (const Recipe& recipe : Table()) {
        results.insert(recipe.resultType);
        ingredients.insert(recipe.firstIngredient);
        ingredients.insert(recipe.secondIngredient);
    }
    // Walks the enum rather than the table, so a type newly added to ItemType fails here until it
    // has a recipe or a place in one of the lists. The classes together hold 312 + 28 + 4 + 5 =
    // 349 types.
    for (int32_t value = 0; value < kItemTypeCount; ++value) {
        const auto type = static_cast<ItemType>(value);
        SCOPED_TRACE(ToString(type));
        const bool isResult = results.count(type) == 1;
        const bool isIngredient = ingredients.count(type) == 1;
        // Each term is 0 or 1. A sum of 0 is a type that was forgotten, and 2 is one in two
        // classes, such as a starting ingredient that a row has begun to make.
        const int classes = int(isResult) + int(startingIngredients.count(type)) +
                            int(withoutRecipe.count(type)) + int(notIngredients.count(type));
        EXPECT_EQ(classes, 1);
        // A starting ingredient that no row uses would be a dead end on the board's side of the
        // recipes, so each must appear in at least one row. Results are not held to this, since
        // many are the end of their chain.
        if (startingIngredients.count(type)) {
            EXPECT_TRUE(isIngredient);
        }
        // The reverse holds for the remaining two classes: a row that uses one of these types is
        // an error.
        if (withoutRecipe.count(type) || notIngredients.count(type)) {
            EXPECT_FALSE(isIngredient);
        }
    }
    // A ruby is made but merges with rubies follow their own rule, so it is never an ingredient.
    EXPECT_EQ(results.count(T::Ruby), 1u);
    EXPECT_EQ(ingredients.count(T::Ruby), 0u);
}

// A character row needs that character's own item; a row for everyone needs none.
TEST(RecipeTable, CharacterRowsUseTheirCharactersItem) {
    std::map<int32_t, int> rowsPerCharacter;
    for (const Recipe& recipe : Table()) {
        SCOPED_TRACE(ToString(recipe));
        // Gets one entry for each ingredient that is a character's item, so a row with two such
        // items gives two entries and fails below, even if both belong to the same character.
        std::vector<int32_t> charactersOfIngredients;
        for (ItemType ingredient : {recipe.firstIngredient, recipe.secondIngredient})
            for (int32_t id = 0; id < 6; ++id)
                if (ingredient == kCharacterItems[id]) charactersOfIngredients.push_back(id);
        if (recipe.characterID == 99) {
            EXPECT_TRUE(charactersOfIngredients.empty());
        } else {
            // The row's id and its item have to agree: row 18 uses the item at index 2 of
            // kCharacterItems, so the list is {2} and characterID must be 2.
            EXPECT_EQ(charactersOfIngredients, std::vector<int32_t>{recipe.characterID});
        }
        ++rowsPerCharacter[recipe.characterID];
    }
    // The characters' rows add up to 5 + 5 + 5 + 7 + 5 + 5 = 32, and with the 280 rows for
    // everyone to 312.
    const std::map<int32_t, int> expected = {{0, 5}, {1, 5}, {2, 5}, {3, 7}, {4, 5}, {5, 5}, {99, 280}};
    EXPECT_EQ(rowsPerCharacter, expected);
}

// The ingredient trees the recipe book prices, in pre-order with repeats.
TEST(RecipeTable, IngredientTreesOfResults) {
    struct Case {
        ItemType result;
        std::vector<ItemType> ingredients;
    };
    const Case cases[] = {
        {T::Sword2, {T::Sword1, T::Sword1}},
        {T::Whirlpool, {T::WaterDrop, T::WaterDrop}},
        {T::Sword10, {T::Sword9, T::Sword8, T::Sword1, T::Bones, T::Bones, T::Sword1}},
        {T::SwordCat, {T::Sword2, T::Sword1, T::Sword1, T::MoveRowOrColumnCharacterSpell}},
        {T::CrystalMonster5, {T::CrystalMonster2, T::CrystalMonster1, T::Crystal, T::Coin}},
        {T::WoodenClub14,
         {T::WoodenClub3, T::WoodenClub2, T::WoodenClub1, T::Branch, T::Branch, T::Branch, T::Branch,
          T::HealingPotion}},
        {T::Coin, {}},
        {T::RubyBig, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllIngredientsOf(c.result), c.ingredients) << ToString(c.result);
}

// The recipe book's level of a recipe is the highest level among the basic types behind it; the
// spread over the five levels with ingredients is a fingerprint of the whole table.
TEST(RecipeTable, RecipeLevelsSpreadOverTheFiveDungeons) {
    // The index is the level, 0 to 4. Scythe1, WoodenClub1 and StoneHammer1 are made by recipes,
    // but they stand on the level of the material they are made from (Iron, Branch and Stone), so
    // listing them does not change the highest level.
    const std::vector<std::vector<ItemType>> basicTypesOfLevel = {
        {T::SkeletonCommon, T::Zombie1, T::HealingPotion, T::Sword1, T::Coin, T::Bones},
        {T::Mushroom1, T::Gellyfish1, T::PoisonDrop, T::WaterDrop},
        {T::IronKnight1, T::Mage1, T::Iron, T::Rope, T::Scythe1},
        {T::FireElement1, T::Tree1, T::WoodenClub1, T::Branch, T::Embers},
        {T::StoneMonster1, T::CrystalMonster1, T::Stone, T::Crystal, T::StoneHammer1},
    };
    std::map<ItemType, int> levelOfBasicType;
    for (int level = 0; level < static_cast<int>(basicTypesOfLevel.size()); ++level)
        for (ItemType type : basicTypesOfLevel[level]) levelOfBasicType[type] = level;

    std::map<int, int> recipesPerLevel;
    std::map<ItemType, int> levelOfResult;
    for (const Recipe& recipe : Table()) {
        // Types missing from the lists, such as the character items and most intermediate results,
        // do not raise the level, so a recipe with no listed type behind it would count as level
        // 0.
        int level = 0;
        // Uses the whole tree and not just the two ingredients: CrystalMonster5 is made of
        // CrystalMonster2 and Coin, and its level 4 comes from the CrystalMonster1 and Crystal one
        // merge further down.
        for (ItemType ingredient : AllIngredientsOf(recipe.resultType)) {
            const auto found = levelOfBasicType.find(ingredient);
            if (found != levelOfBasicType.end()) level = std::max(level, found->second);
        }
        ++recipesPerLevel[level];
        levelOfResult[recipe.resultType] = level;
    }
    // The five counts add up to 312, one for each row. A wrong ingredient low in a chain can move
    // every recipe built on it, so one mistyped row may shift several recipes at once.
    EXPECT_EQ(recipesPerLevel, (std::map<int, int>{{0, 64}, {1, 51}, {2, 71}, {3, 74}, {4, 52}}));
    // The two rows with chosen pairs stay on the pages of their families.
    EXPECT_EQ(levelOfResult[T::CrystalMonster5], 4);
    // Branch gives 3 and HealingPotion 0, so the highest level is 3.
    EXPECT_EQ(levelOfResult[T::WoodenClub14], 3);
}

// Two coins are answered from the character's id and not from the table, so a row for that pair
// would clash with the characters' own recipes.
TEST(RecipeTable, HasNoRowForTwoCoins) {
    for (const Recipe& recipe : Table())
        EXPECT_FALSE(recipe.firstIngredient == T::Coin && recipe.secondIngredient == T::Coin)
            << ToString(recipe);
}

// How many rows use each raw material: a swap of one row's material for another changes two counts.
TEST(RecipeTable, RowsUsingEachMaterial) {
    // Only the materials listed here are counted. Each of them has to occur in the table, since
    // one that is never used would be absent from `counted` and the maps would differ.
    const std::map<ItemType, int> expected = {
        {T::Coin, 91},   {T::HealingPotion, 71}, {T::Bones, 20}, {T::Crystal, 18},
        {T::Embers, 17}, {T::Branch, 15},        {T::Iron, 15},  {T::WaterDrop, 13},
        {T::Rope, 13},   {T::PoisonDrop, 12},    {T::Stone, 12},
    };
    std::map<ItemType, int> counted;
    for (const Recipe& recipe : Table()) {
        // Counts ingredient places, so a row that takes a material twice adds 2: row 20, Bones
        // with Bones, gives two of the 20 for Bones. Typing Bones for Coin in one row would turn
        // 91 and 20 into 90 and 21.
        for (ItemType ingredient : {recipe.firstIngredient, recipe.secondIngredient})
            if (expected.count(ingredient)) ++counted[ingredient];
    }
    EXPECT_EQ(counted, expected);
}
