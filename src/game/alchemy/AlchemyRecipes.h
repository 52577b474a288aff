#pragma once
// AlchemyRecipes: the game's table of 312 recipes, in book order, and the lookups the board input
// uses when the player drags one item onto a neighbour. Two coins make the character's own item,
// a recipe that depends on who is playing and is not in the table.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/alchemy/Recipe.h"
#include "game/core/ItemType.h"

class SceneObject;

class AlchemyRecipes {
public:
    // Tells the two-argument lookup which character is playing (the battle record installs it).
    using CharacterIDSource = std::function<int32_t()>;

    // The whole table in order, as the caller's own copy: changing it changes nothing else.
    static std::vector<Recipe> GetListOfAllRecipesInTheGame();

    // The recipe that merging the two types makes, or nothing. Two coins give the coin recipe of
    // characterID (nothing for an ID outside 0 to 5); any other pair gives the first table row
    // with these ingredients in either order.
    static std::optional<Recipe> GetRecipeFromMergingThisItemTypes(ItemType type1, ItemType type2,
                                                                   int32_t characterID);

    // The same for the character of the current battle, read through the installed source. With
    // no source installed, two coins log an error and give nothing; other pairs need no character.
    static std::optional<Recipe> GetRecipeFromMergingThisItemTypes(ItemType type1, ItemType type2);

    // The recipe for a dragged item object and its target, by their items' types; nothing when
    // either object or its item is missing.
    static std::optional<Recipe> GetRecipeFromMergingThisObjects(const SceneObject* itemObject1, const SceneObject* itemObject2);

    // Installs (or, with an empty function, removes) the source of the current battle's character.
    static void SetCharacterIDSource(CharacterIDSource source);

private:
    static const std::vector<Recipe>& Table();
    static std::optional<Recipe> FirstRecipeInTheTableWithTheseIngredients(ItemType type1, ItemType type2);
};
