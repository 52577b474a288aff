// The health rules of a merge and the recipe record itself.
#include <gtest/gtest.h>

#include <climits>

#include "game/alchemy/AlchemyRecipes.h"
#include "game/alchemy/HealthMergeType.h"
#include "game/alchemy/Recipe.h"
#include "game/alchemy/RecipeType.h"

namespace {
using T = ItemType;
using H = HealthMergeType;
}  // namespace

// Fixes the number behind each rule as well as its name, so reordering the enumerators fails here.
TEST(HealthMergeType, ValuesAndNames) {
    struct Case {
        H type;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {{H::Sum, 0, "Sum"},
                          {H::SumPlusOne, 1, "SumPlusOne"},
                          {H::First, 2, "First"},
                          {H::FirstMinusOne, 3, "FirstMinusOne"},
                          {H::FirstPlusOne, 4, "FirstPlusOne"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.type), c.value) << c.name;
        EXPECT_EQ(ToString(c.type), c.name);
    }
    // A number outside the enumeration is printed as it is, so a bad value can still be recognised
    // in a message.
    EXPECT_EQ(ToString(static_cast<H>(9)), "9");
}

// Covers All and Character too, which no row of the recipe table carries as its category.
TEST(RecipeType, ValuesAndNames) {
    struct Case {
        RecipeType type;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {{RecipeType::Monster, 0, "Monster"},
                          {RecipeType::Weapon, 1, "Weapon"},
                          {RecipeType::Misc, 2, "Misc"},
                          {RecipeType::All, 3, "All"},
                          {RecipeType::Character, 4, "Character"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.type), c.value) << c.name;
        EXPECT_EQ(ToString(c.type), c.name);
    }
    EXPECT_EQ(ToString(static_cast<RecipeType>(-2)), "-2");
}

// The rule is applied first and its result is then held between 1 and INT_MAX. For example,
// FirstMinusOne with 6 and 2 ignores the second health and gives 5.
TEST(HealthMergeType, ResultHealthFollowsTheRuleAndIsAtLeastOne) {
    struct Case {
        H type;
        int32_t first;
        int32_t second;
        int32_t health;
    };
    // The extreme inputs sit on both sides of each limit. SumPlusOne with INT_MAX - 1 and 0
    // reaches INT_MAX exactly, while INT_MAX and 0 would pass it. INT_MIN minus one must end at 1
    // and not wrap round to a large positive number.
    const Case cases[] = {
        {H::Sum, 3, 4, 7},
        {H::SumPlusOne, 3, 4, 8},
        {H::First, 3, 4, 3},
        {H::FirstMinusOne, 6, 2, 5},
        {H::FirstPlusOne, 3, 4, 4},
        // Never below 1.
        {H::FirstMinusOne, 1, 9, 1},
        {H::FirstMinusOne, 0, 9, 1},
        {H::Sum, 0, 0, 1},
        {H::First, 0, 5, 1},
        {H::Sum, -5, 2, 1},
        {H::FirstMinusOne, INT_MIN, 0, 1},
        // Large numbers stay at the top of the range instead of wrapping to negative.
        {H::Sum, INT_MAX, 1, INT_MAX},
        {H::Sum, INT_MAX, INT_MAX, INT_MAX},
        {H::SumPlusOne, INT_MAX - 1, 0, INT_MAX},
        {H::SumPlusOne, INT_MAX, 0, INT_MAX},
        {H::FirstPlusOne, INT_MAX, 0, INT_MAX},
        {H::FirstMinusOne, INT_MAX, 0, INT_MAX - 1},
        // A value outside the enumeration gives 1.
        {static_cast<H>(5), 10, 10, 1},
        {static_cast<H>(-1), 10, 10, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HealthOfMergeResult(c.type, c.first, c.second), c.health)
            << ToString(c.type) << " " << c.first << ", " << c.second;
    }
}

// F is the item whose type is the recipe's first ingredient, whichever of the two was dragged;
// with two items of one type the dragged one counts as first.
TEST(Recipe, HealthOfResultTakesTheFirstIngredientsHealthAsF) {
    // The healths are given in the order of the drag, not of the recipe, so the recipe has to work
    // out which one belongs to its first ingredient.
    struct Case {
        const char* what;
        ItemType dragged;
        ItemType target;
        int32_t draggedHealth;
        int32_t targetHealth;
        int32_t health;
    };
    // The first two cases are the same merge dragged both ways. Mushroom1 has 6 each time, so the
    // result is 6 - 1 = 5 in both; taking the dragged item's health would give 1 in the second.
    const Case cases[] = {
        {"mushroom dragged onto poison", T::Mushroom1, T::PoisonDrop, 6, 2, 5},
        {"poison dragged onto mushroom", T::PoisonDrop, T::Mushroom1, 2, 6, 5},
        {"weak mushroom", T::Mushroom1, T::PoisonDrop, 1, 2, 1},
        {"two swords", T::Sword2, T::Sword2, 3, 4, 7},
        {"coin dragged onto sword", T::Coin, T::Sword1, 5, 2, 7},
    };
    for (const Case& c : cases) {
        const std::optional<Recipe> recipe =
            AlchemyRecipes::GetRecipeFromMergingThisItemTypes(c.dragged, c.target, 0);
        // Has to be fatal, because the next line dereferences the optional.
        ASSERT_TRUE(recipe.has_value()) << c.what;
        EXPECT_EQ(recipe->HealthOfResult(c.dragged, c.draggedHealth, c.targetHealth), c.health) << c.what;
    }

    // The table has no rows with First or FirstPlusOne, so these recipes are built by hand. With
    // two Sword2 the types cannot tell the items apart, and swapping the healths from 3, 4 to 4, 3
    // changes the result from 3 to 4.
    const Recipe sameTypes(T::Sword2, T::Sword2, T::Sword18, H::First, RecipeType::Weapon, 99);
    EXPECT_EQ(sameTypes.HealthOfResult(T::Sword2, 3, 4), 3);
    EXPECT_EQ(sameTypes.HealthOfResult(T::Sword2, 4, 3), 4);
    const Recipe growing(T::Mushroom1, T::PoisonDrop, T::Mushroom2, H::FirstPlusOne, RecipeType::Monster, 99);
    // The dragged PoisonDrop has 2, but the first ingredient is the Mushroom1 with 6, so the
    // result is 6 + 1 = 7.
    EXPECT_EQ(growing.HealthOfResult(T::PoisonDrop, 2, 6), 7);
    EXPECT_EQ(growing.HealthOfResult(T::Mushroom1, 6, 2), 7);
}

TEST(Recipe, KeepsItsSixFieldsAndMatchesItsPairInEitherOrder) {
    const Recipe recipe(T::Sword1, T::Coin, T::Sword4, H::Sum, RecipeType::Weapon, 99);
    EXPECT_EQ(recipe.firstIngredient, T::Sword1);
    EXPECT_EQ(recipe.secondIngredient, T::Coin);
    EXPECT_EQ(recipe.resultType, T::Sword4);
    EXPECT_EQ(recipe.healthMergeType, H::Sum);
    EXPECT_EQ(recipe.recipeType, RecipeType::Weapon);
    EXPECT_EQ(recipe.characterID, 99);

    EXPECT_TRUE(recipe.HasTheseTwoIngredients(T::Sword1, T::Coin));
    EXPECT_TRUE(recipe.HasTheseTwoIngredients(T::Coin, T::Sword1));
    // Both given types occur in the recipe, yet the pair does not match: each ingredient has to be
    // matched by a different item.
    EXPECT_FALSE(recipe.HasTheseTwoIngredients(T::Sword1, T::Sword1));
    EXPECT_FALSE(recipe.HasTheseTwoIngredients(T::Coin, T::Coin));
    EXPECT_FALSE(recipe.HasTheseTwoIngredients(T::Sword1, T::Null));
}

// The text is compared exactly, as table tests use it to identify a row in their failure messages.
// The recipes need not exist in the table.
TEST(Recipe, DescribesItselfInOneLine) {
    EXPECT_EQ(ToString(Recipe(T::Sword1, T::Coin, T::Sword4, H::Sum, RecipeType::Weapon, 99)),
              "Sword1 + Coin -> Sword4 (Sum, Weapon, character 99)");
    EXPECT_EQ(ToString(Recipe(T::Coin, T::Coin, T::VampireHealing, H::Sum, RecipeType::Character, 3)),
              "Coin + Coin -> VampireHealing (Sum, Character, character 3)");
    // A type without a name appears with its number, so the line stays readable for a broken row.
    EXPECT_EQ(ToString(Recipe(static_cast<ItemType>(400), T::Coin, T::Null, H::FirstMinusOne,
                              RecipeType::Monster, 99)),
              "ItemType(400) + Coin -> Null (FirstMinusOne, Monster, character 99)");
}
