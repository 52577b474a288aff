// The lookups that the board input makes when one item is dragged onto another.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/core/ItemType.h"

namespace {

using T = ItemType;
// Checks the lookup that turns two merged items into a recipe, against the recipe table and
// against the pair of coins, whose result depends on the character. The three-argument lookup
// takes the character id from the caller; the two-argument one asks the source installed with
// SetCharacterIDSource. That source and the log are state shared by all the tests, so the fixture
// resets both before each one. Expected values come from a copy of the table scanned row by row or
// from short lists of pairs written out by hand.
constexpr int32_t kKnight = 0;

class AlchemyRecipesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests require an empty log, so lines left by an earlier test would fail them.
        Log::Clear();
        AlchemyRecipes::SetCharacterIDSource({});
    }
    // A test may install a lambda that holds a reference to one of its own local variables;
    // removing it here keeps a later lookup from calling it after that variable is gone.
    void TearDown() override { AlchemyRecipes::SetCharacterIDSource({}); }
};

}  // namespace

// Every pair of types, in both orders and with types outside the table, gives what reading the
// table from its top would: the first row that takes both, or nothing.
TEST_F(AlchemyRecipesTest, EveryPairGivesTheFirstRowThatTakesBoth) {
    const std::vector<Recipe> table = AlchemyRecipes::GetListOfAllRecipesInTheGame();
    // Valid types run from 0 to kItemTypeCount - 1, so the loops reach one value past each end.
    // Starting b at a visits each unordered pair once; the swapped order is covered by the second
    // assertion below.
    for (int32_t a = -1; a <= kItemTypeCount; ++a)
        for (int32_t b = a; b <= kItemTypeCount; ++b) {
            const T first = static_cast<T>(a), second = static_cast<T>(b);
            if (first == T::Coin && second == T::Coin) continue;  // the character's own recipe
            // Stays empty when no row takes the pair, and an empty optional equals only another
            // empty one, so a recipe found where the table has none fails too.
            std::optional<Recipe> expected;
            for (const Recipe& row : table)
                if (row.HasTheseTwoIngredients(first, second)) {
                    expected = row;
                    break;
                }
            // ASSERT stops at the first wrong pair; a broken lookup would otherwise report a
            // failure for thousands of them.
            ASSERT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(first, second), expected) << a << " + " << b;
            ASSERT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(second, first), expected) << b << " + " << a;
        }
}

// A recipe is found whichever of its ingredients is dragged, and is the table's row unchanged.
TEST_F(AlchemyRecipesTest, FindsEveryRowInBothOrders) {
    const std::vector<Recipe> table = AlchemyRecipes::GetListOfAllRecipesInTheGame();
    for (const Recipe& row : table) {
        // 99 is the id that rows open to everyone carry. The id passed in must neither filter the
        // rows nor be copied into the result: row 18 belongs to character 2, yet it is found
        // unchanged for 0, 3, 5 and 99.
        for (int32_t character : {0, 3, 5, 99}) {
            EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(row.firstIngredient,
                                                                        row.secondIngredient, character),
                      row);
            EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(row.secondIngredient,
                                                                        row.firstIngredient, character),
                      row);
        }
    }
}

TEST_F(AlchemyRecipesTest, FindsTheResultOfPairsInEitherOrder) {
    struct Case {
        ItemType dragged;
        ItemType target;
        ItemType result;
    };
    const Case cases[] = {
        {T::Sword1, T::Coin, T::Sword4},
        {T::Coin, T::Sword1, T::Sword4},
        {T::Sword1, T::Sword1, T::Sword2},  // row 1, though row 2 also starts with Sword1
        {T::Sword1, T::Sword2, T::Sword3},
        {T::Sword2, T::Sword1, T::Sword3},
        {T::Sword2, T::Sword2, T::Sword18},
        {T::Mushroom1, T::PoisonDrop, T::Mushroom2},
        {T::PoisonDrop, T::Mushroom1, T::Mushroom2},
        {T::CharacterGoldBomb, T::SkeletonCommon, T::BombSkeletonHead},
        {T::Skeleton2, T::DestroyUndiscoveredItemsSpell, T::SkeletonHeadSpell},
        {T::Crystal, T::HealingPotion, T::Ruby},
        {T::CrystalMonster2, T::Crystal, T::CrystalMonster3},
        {T::WoodenClub1, T::HealingPotion, T::WoodenClub8},
        // The two rows with pairs of their own can be merged, from either side.
        {T::CrystalMonster2, T::Coin, T::CrystalMonster5},
        {T::Coin, T::CrystalMonster2, T::CrystalMonster5},
        {T::WoodenClub3, T::HealingPotion, T::WoodenClub14},
        {T::HealingPotion, T::WoodenClub3, T::WoodenClub14},
    };
    for (const Case& c : cases) {
        const std::optional<Recipe> recipe =
            AlchemyRecipes::GetRecipeFromMergingThisItemTypes(c.dragged, c.target, kKnight);
        // Has to be an ASSERT, because the next line reads through the optional.
        ASSERT_TRUE(recipe.has_value()) << ToString(c.dragged) << " on " << ToString(c.target);
        EXPECT_EQ(recipe->resultType, c.result) << ToString(c.dragged) << " on " << ToString(c.target);
    }
}

// Having no recipe is an ordinary answer: each pair gives nullopt in both orders and leaves the
// log empty, even for values outside the enum.
TEST_F(AlchemyRecipesTest, PairsWithoutRecipeFindNothing) {
    struct Case {
        ItemType type1;
        ItemType type2;
    };
    const Case cases[] = {
        {T::Null, T::Sword1},  // dragged onto an empty tile
        {T::Sword1, T::Null},
        {T::Null, T::Null},
        {T::Null, T::Coin},
        {T::Ruby, T::Coin},  // rubies merge by their own rule
        {T::Ruby, T::Ruby},
        {T::Ruby, T::Sword1},
        {T::Tools, T::Sword1},  // tools on a weapon are not a recipe either
        {T::Sword1, T::SkeletonCommon},
        {T::UndiscoveredTile, T::Coin},
        {T::RubyBig, T::Coin},
        {T::Sword3, T::Sword3},
        {T::HealingPotion, T::Sword3},
        {T::CrystalMonster3, T::Coin},
        {T::WoodenClub3, T::Coin},
        {static_cast<ItemType>(-1), T::Coin},
        {static_cast<ItemType>(kItemTypeCount), T::Sword1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(c.type1, c.type2, kKnight), std::nullopt)
            << ToString(c.type1) << " + " << ToString(c.type2);
        EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(c.type2, c.type1, kKnight), std::nullopt)
            << ToString(c.type2) << " + " << ToString(c.type1);
    }
    EXPECT_TRUE(Log::Lines().empty());
}

// The coin recipe is not a table row; it is made for the character id passed in. Comparing the
// whole Recipe also fixes its Sum health rule, its Character category and the id it carries.
TEST_F(AlchemyRecipesTest, TwoCoinsMakeTheCharactersOwnItem) {
    struct Case {
        int32_t characterID;
        ItemType item;
    };
    const Case cases[] = {
        {0, T::DiscoverySpell},
        {1, T::DestroyUndiscoveredItemsSpell},
        {2, T::MoveRowOrColumnCharacterSpell},
        {3, T::VampireHealing},
        {4, T::CharacterLightning},
        {5, T::CharacterGoldBomb},
    };
    for (const Case& c : cases) {
        const std::optional<Recipe> recipe =
            AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin, c.characterID);
        const Recipe expected(T::Coin, T::Coin, c.item, HealthMergeType::Sum, RecipeType::Character,
                              c.characterID);
        EXPECT_EQ(recipe, expected) << "character " << c.characterID;
    }
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AlchemyRecipesTest, TwoCoinsMakeNothingForAnUnknownCharacter) {
    // The known ids are 0 to 5, so -1 and 6 sit just outside them. 99 is refused as well: it marks
    // table rows for everyone but is no character with a coin item.
    for (int32_t characterID : {-1, 6, 7, 99, INT_MAX, INT_MIN}) {
        // Cleared for each id, so the warning checked below can only come from this lookup.
        Log::Clear();
        EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin, characterID),
                  std::nullopt)
            << characterID;
        EXPECT_TRUE(Log::Contains("WARNING! no coin recipe for character id " + std::to_string(characterID)));
    }
}

// Only the pair of coins depends on the character; every other pair is the same for all.
TEST_F(AlchemyRecipesTest, OtherPairsDoNotDependOnTheCharacter) {
    for (int32_t characterID : {0, 1, 2, 3, 4, 5, 99, -1}) {
        const std::optional<Recipe> recipe = AlchemyRecipes::GetRecipeFromMergingThisItemTypes(
            T::Sword2, T::MoveRowOrColumnCharacterSpell, characterID);
        ASSERT_TRUE(recipe.has_value());
        EXPECT_EQ(recipe->resultType, T::SwordCat);
        // The recipe keeps the id of its row, 2, whichever id was asked for.
        EXPECT_EQ(recipe->characterID, 2);
    }
}

TEST_F(AlchemyRecipesTest, BattleLookupReadsTheInstalledCharacter) {
    int32_t playing = 4;
    // The lambda reads `playing` by reference, so the assignments further down change the
    // character without installing a new source.
    AlchemyRecipes::SetCharacterIDSource([&playing] { return playing; });
    std::optional<Recipe> recipe = AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin);
    ASSERT_TRUE(recipe.has_value());
    EXPECT_EQ(recipe->resultType, T::CharacterLightning);
    EXPECT_EQ(recipe->characterID, 4);

    playing = 1;
    recipe = AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin);
    ASSERT_TRUE(recipe.has_value());
    EXPECT_EQ(recipe->resultType, T::DestroyUndiscoveredItemsSpell);

    // 42 is no character, so the coins give nothing, while a coin on a sword is still answered
    // from the table below.
    playing = 42;
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin), std::nullopt);

    recipe = AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Sword1);
    ASSERT_TRUE(recipe.has_value());
    EXPECT_EQ(recipe->resultType, T::Sword4);
}

TEST_F(AlchemyRecipesTest, BattleLookupWithoutCharacterStillFindsTableRows) {
    // The character is asked for only when two coins meet, so other merges need no battle.
    int calls = 0;
    // Counts how often the lookup asks for the character; a table row must be found with the count
    // still at 0.
    AlchemyRecipes::SetCharacterIDSource([&calls] {
        ++calls;
        return 0;
    });
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Sword1, T::Coin)->resultType, T::Sword4);
    EXPECT_EQ(calls, 0);

    // An empty function removes the source, which is the state outside a battle.
    AlchemyRecipes::SetCharacterIDSource({});
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Sword1)->resultType, T::Sword4);
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Null, T::Sword1), std::nullopt);
    // Must stand before the lookup of two coins, which is the one call here that writes to the
    // log.
    EXPECT_TRUE(Log::Lines().empty());

    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Coin, T::Coin), std::nullopt);
    EXPECT_TRUE(Log::Contains("ERROR! no battle character to make the coin recipe for"));
}

// The list handed out is the caller's own: changing it touches neither the next list nor a lookup.
TEST_F(AlchemyRecipesTest, EveryCallerGetsItsOwnList) {
    std::vector<Recipe> first = AlchemyRecipes::GetListOfAllRecipesInTheGame();
    const std::vector<Recipe> untouched = AlchemyRecipes::GetListOfAllRecipesInTheGame();
    // Guards the indexes used below, and shows that two lists start out equal before one of them
    // is changed.
    ASSERT_EQ(first.size(), 312u);
    ASSERT_EQ(first, untouched);

    // The edits hit rows that the lookups below read: index 0 is Sword1 with Sword1, index 2 is
    // Sword1 with Coin. If the list shared storage with the table, those merges would give Ruby or
    // nothing.
    first[0].resultType = T::Ruby;
    first[2].secondIngredient = T::Ruby;
    first.erase(first.begin() + 5);
    first.clear();

    EXPECT_EQ(AlchemyRecipes::GetListOfAllRecipesInTheGame(), untouched);
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Sword1, T::Sword1, kKnight)->resultType,
              T::Sword2);
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Sword1, T::Coin, kKnight)->resultType,
              T::Sword4);

    std::optional<Recipe> found =
        AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Sword1, T::Coin, kKnight);
    // The recipe returned by a lookup is a copy as well, so changing it must not reach the next
    // lookup of the same pair.
    found->resultType = T::Ruby;
    EXPECT_EQ(AlchemyRecipes::GetRecipeFromMergingThisItemTypes(T::Sword1, T::Coin, kKnight)->resultType,
              T::Sword4);
}
