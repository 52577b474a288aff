#pragma once
// What contracts and achievements ask of the recipe table and of the player's discoveries, which
// sit above the player record. The recipe table answers (AlchemyLogic::InstallAsRecipeBook, by
// InstallGameServices); until then, Installed() is null.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/ItemType.h"

class RecipeBook {
public:
    virtual ~RecipeBook() = default;

    // False while the recipe table, or the player's discoveries, cannot be reached.
    virtual bool RecipeTableIsAvailable() const = 0;
    virtual bool DiscoveriesAreAvailable() const = 0;
    // The result types of the level's monster recipes, in the table's order.
    virtual std::vector<ItemType> MonsterRecipesOfThisLevel(int32_t levelID) const = 0;
    virtual bool IsThisRecipeDiscovered(ItemType resultType) const = 0;
    // How many ingredients, all the way down, it takes to make the type.
    virtual size_t NumberOfIngredientsToCreate(ItemType type) const = 0;
    virtual bool AllRecipesOfThisLevelAreDiscovered(int32_t levelID) const = 0;

    static const RecipeBook* Installed();
    static void Install(const RecipeBook* book);
};
