/*
 * Matches a pair of types against a recipe, works out the result's health and describes the recipe
 * as text. Matching ignores the order of the ingredients, but the health rule does not, so
 * HealthOfResult first decides which health belongs to the first ingredient.
 */
#include "game/alchemy/Recipe.h"

Recipe::Recipe(ItemType firstIngredient, ItemType secondIngredient, ItemType resultType,
               HealthMergeType healthMergeType, RecipeType recipeType, int32_t characterID)
    : firstIngredient(firstIngredient),
      secondIngredient(secondIngredient),
      resultType(resultType),
      healthMergeType(healthMergeType),
      recipeType(recipeType),
      characterID(characterID) {}

bool Recipe::HasTheseTwoIngredients(ItemType type1, ItemType type2) const {
    return (firstIngredient == type1 && secondIngredient == type2) ||
           (firstIngredient == type2 && secondIngredient == type1);
}

int32_t Recipe::HealthOfResult(ItemType draggedItemType, int32_t draggedItemHealth,
                               int32_t targetItemHealth) const {
    // With FirstMinusOne, a dragged 4 and a target 7, dragging the first ingredient gives 4 - 1 =
    // 3, while dragging the second gives 7 - 1 = 6. The types are not checked against the recipe
    // here.
    if (draggedItemType == firstIngredient)
        return HealthOfMergeResult(healthMergeType, draggedItemHealth, targetItemHealth);
    return HealthOfMergeResult(healthMergeType, targetItemHealth, draggedItemHealth);
}

namespace {
std::string NameOf(ItemType type) {
    std::string name = ToString(type);
    // A type without a name still shows its number, so the log line identifies it.
    if (name.empty()) name = "ItemType(" + std::to_string(static_cast<int32_t>(type)) + ")";
    return name;
}
}  // namespace

std::string ToString(const Recipe& recipe) {
    return NameOf(recipe.firstIngredient) + " + " + NameOf(recipe.secondIngredient) + " -> " +
           NameOf(recipe.resultType) + " (" + ToString(recipe.healthMergeType) + ", " +
           ToString(recipe.recipeType) + ", character " + std::to_string(recipe.characterID) + ")";
}
