/*
 * Turns a recipe category into text by a plain switch; a value that matches no case falls through
 * to its decimal number.
 */
#include "game/alchemy/RecipeType.h"

std::string ToString(RecipeType recipeType) {
    switch (recipeType) {
        case RecipeType::Monster:
            return "Monster";
        case RecipeType::Weapon:
            return "Weapon";
        case RecipeType::Misc:
            return "Misc";
        case RecipeType::All:
            return "All";
        case RecipeType::Character:
            return "Character";
    }
    return std::to_string(static_cast<int32_t>(recipeType));
}
