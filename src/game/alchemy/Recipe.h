#pragma once
// Recipe: one row of the alchemy table. Two ingredient types merge into the result type; the
// health rule says how the result's number is made, the category files it in the recipe book,
// and characterID names the character it belongs to (a CharacterID, or CharacterID::EveryCharacter).
#include <cstdint>
#include <string>

#include "game/alchemy/HealthMergeType.h"
#include "game/alchemy/RecipeType.h"
#include "game/core/ItemType.h"

class Recipe {
public:
    Recipe(ItemType firstIngredient, ItemType secondIngredient, ItemType resultType,
           HealthMergeType healthMergeType, RecipeType recipeType, int32_t characterID);

    // True if the two types are this recipe's ingredients, in either order.
    bool HasTheseTwoIngredients(ItemType type1, ItemType type2) const;

    // The result's health when the dragged item meets its target. The dragged item counts as the
    // first ingredient if its type is firstIngredient (so also when both types are the same),
    // otherwise the target does.
    int32_t HealthOfResult(ItemType draggedItemType, int32_t draggedItemHealth,
                           int32_t targetItemHealth) const;

    bool operator==(const Recipe& other) const = default;

    ItemType firstIngredient;
    ItemType secondIngredient;
    ItemType resultType;
    HealthMergeType healthMergeType;
    RecipeType recipeType;
    int32_t characterID;
};

// A readable one-line description for logs: "Sword1 + Coin -> Sword4 (Sum, Weapon, character 99)".
std::string ToString(const Recipe& recipe);
