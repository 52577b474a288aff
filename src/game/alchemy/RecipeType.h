#pragma once
// RecipeType: the recipe book's categories. Table rows are Monster, Weapon or Misc; All and
// Character are book filters, and Character is also the category of the coin-and-coin recipe.
#include <cstdint>
#include <string>

enum class RecipeType : int32_t {
    Monster = 0,
    Weapon = 1,
    Misc = 2,
    All = 3,
    Character = 4,
};

// The value's name ("Monster", ...), or its number for a value outside the enumeration.
std::string ToString(RecipeType recipeType);
