#pragma once
// What the recipe table and the levels' basic item types say about each recipe: its two
// ingredients, every ingredient behind it, its level (the recipe-book page it belongs to) and its
// price in gold. The four dictionaries are built together on the first query that needs them and
// kept from then on; the recipe table and the basic-type lists do not change while the game runs.
#include <cstdint>
#include <map>
#include <vector>

#include "game/alchemy/Recipe.h"
#include "game/alchemy/RecipeType.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"

class AlchemyLogic : public SingletonMono<AlchemyLogic> {
public:
    // Makes this the recipe book the contracts and achievements below ask (RecipeBook);
    // done when the scene is built (InstallGameServices).
    static void InstallAsRecipeBook();

    // The level whose generator has the type among its basic types.
    std::map<ItemType, int32_t> dictionary_LevelsOfBasicIngredientTypes;
    // Per recipe result: [first ingredient, second ingredient].
    std::map<ItemType, std::vector<ItemType>> dictionary_listOfTwoIngredientsForRecipeTargetType;
    // Per recipe result: the highest basic level behind it (0 when nothing behind it is basic).
    std::map<ItemType, int32_t> dictionary_levelOfRecipes;
    // Per recipe result: the ingredient tree in pre-order, with repeats.
    std::map<ItemType, std::vector<ItemType>> dictionary_listOfAllItemTypeIngredientsOfRecipes;

    // The recipes of that level, in table order, that pass the filter: All keeps every one,
    // Character those that belong to one character, Monster, Weapon and Misc those of that
    // category (character recipes included).
    std::vector<Recipe> GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType recipeType, int32_t levelID);
    // 40 gold per ingredient behind a Misc recipe, otherwise 10 (20 for a character's recipe).
    int32_t GetPriceofThisRecipeItem(const Recipe& recipe);
    // True when every recipe of the level is discovered, also for a level without recipes.
    bool TrueIfAllRecipesForThisLevelHaveBeenDiscovered(int32_t levelID);
    // [first, second] of the recipe that makes the type, or empty.
    std::vector<ItemType> GetListOfTwoIngredientsToCreateThisitemType(ItemType itemType);
    // Every ingredient behind the type, or empty.
    std::vector<ItemType> GetListOfAllIngredientsToCreateThisitemType(ItemType itemType);
    // The recipe's level; 0 for a type no recipe makes.
    int32_t GetLevelOfRecipeForThisItemType(ItemType itemType);

    void FillRecipeDictionariesWithDataAboutRecipeLevelsAndRecipeIngredients();
    // Appends the ingredient tree behind `targetType` to `list`, first ingredient first, each
    // ingredient followed by what lies behind it. Stops a branch at depth 20.
    void FillTheListOfAllItemTypesToMakeTargetItemTypeWithAlchemy(std::vector<ItemType>& list, ItemType targetType,
                                                                  int32_t depth);

    bool DictionariesAreFilled() const { return dictionariesAreFilled; }

    // The level IDs whose basic types decide the recipe levels.
    static constexpr int32_t kFirstLevelWithBasicTypes = 0;
    static constexpr int32_t kLastLevelWithBasicTypes = 9;
    static constexpr int32_t kMaximumIngredientDepth = 20;

private:
    void FillDictionariesIfMissing();

    bool dictionariesAreFilled = false;
};
