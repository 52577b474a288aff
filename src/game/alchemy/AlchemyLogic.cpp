/*
 * Derives each recipe's ingredients, level and price from the recipe table and the levels' basic
 * types, and passes such answers on through RecipeBook. The dictionaries are filled in stages that
 * build on each other: levels of basic types, then the pair behind each result, then the whole
 * ingredient tree with the level that follows from it. Queries fill them when needed and then read
 * them, while the recipe lists also walk the table itself to keep its order. TableRecipeBook
 * stores nothing and looks up the AlchemyLogic and AlchemySaveData instances on each call.
 */
#include "game/alchemy/AlchemyLogic.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/alchemy/LevelBasicTypes.h"
#include "game/core/CharacterID.h"
#include "game/progression/RecipeBook.h"

namespace {
// The recipe table's answers to the contracts and achievements below it.
class TableRecipeBook final : public RecipeBook {
public:
    // Lets a caller tell "no table yet" from "no recipes": without an AlchemyLogic instance the
    // methods below answer with an empty list, 0 or false.
    bool RecipeTableIsAvailable() const override { return AlchemyLogic::Instance() != nullptr; }
    bool DiscoveriesAreAvailable() const override { return AlchemySaveData::Instance() != nullptr; }

    std::vector<ItemType> MonsterRecipesOfThisLevel(int32_t levelID) const override {
        std::vector<ItemType> monsters;
        AlchemyLogic* alchemy = AlchemyLogic::Instance();
        if (!alchemy) return monsters;
        for (const Recipe& recipe : alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::Monster, levelID))
            monsters.push_back(recipe.resultType);
        return monsters;
    }

    // Without save data every recipe counts as undiscovered.
    bool IsThisRecipeDiscovered(ItemType resultType) const override {
        AlchemySaveData* discoveries = AlchemySaveData::Instance();
        return discoveries && discoveries->TrueIfThisRecipeIsUnlocked(resultType);
    }

    // Counts the whole tree with repeats, not just the direct pair: if A is B + C and B is D + E,
    // A gives 4. A type no recipe makes gives 0.
    size_t NumberOfIngredientsToCreate(ItemType type) const override {
        AlchemyLogic* alchemy = AlchemyLogic::Instance();
        return alchemy ? alchemy->GetListOfAllIngredientsToCreateThisitemType(type).size() : 0;
    }

    // A level without recipes gives true, but a missing AlchemyLogic instance gives false.
    bool AllRecipesOfThisLevelAreDiscovered(int32_t levelID) const override {
        AlchemyLogic* alchemy = AlchemyLogic::Instance();
        return alchemy && alchemy->TrueIfAllRecipesForThisLevelHaveBeenDiscovered(levelID);
    }
};

// Has static lifetime, so the address that InstallAsRecipeBook hands out stays valid while the
// game runs.
const TableRecipeBook tableRecipeBook;
}  // namespace

void AlchemyLogic::FillDictionariesIfMissing() {
    if (!dictionariesAreFilled) FillRecipeDictionariesWithDataAboutRecipeLevelsAndRecipeIngredients();
}

void AlchemyLogic::FillRecipeDictionariesWithDataAboutRecipeLevelsAndRecipeIngredients() {
    // The emplace calls below keep an entry that already exists, so a refill without clearing
    // would retain old values and log every type as a duplicate.
    dictionary_LevelsOfBasicIngredientTypes.clear();
    dictionary_listOfTwoIngredientsForRecipeTargetType.clear();
    dictionary_levelOfRecipes.clear();
    dictionary_listOfAllItemTypeIngredientsOfRecipes.clear();

    // 1. Basic types of the level generator.
    if (const LevelBasicTypes* generator = LevelBasicTypes::Installed(); generator && generator->GeneratorIsAvailable()) {
        for (int32_t levelID = kFirstLevelWithBasicTypes; levelID <= kLastLevelWithBasicTypes; ++levelID) {
            std::optional<std::vector<ItemType>> basics = generator->BasicTypesOfThisLevel(levelID);
            if (!basics) continue;
            for (ItemType type : *basics) {
                // A type belongs to one level; should two levels name it, the first one keeps it.
                if (!dictionary_LevelsOfBasicIngredientTypes.emplace(type, levelID).second)
                    Log::Write("WARNING! basic type " + ToString(type) + " of level " + std::to_string(levelID) +
                               " is already a basic type of level " +
                               std::to_string(dictionary_LevelsOfBasicIngredientTypes[type]));
            }
        }
    } else {
        Log::Write("ERROR! no level generator to read the basic types of the levels from");
    }

    // 2. The two ingredients of every result.
    const std::vector<Recipe> recipes = AlchemyRecipes::GetListOfAllRecipesInTheGame();
    // This pass has to finish before any tree is walked, because an ingredient may itself be the
    // result of a recipe further down the table.
    for (const Recipe& recipe : recipes) {
        if (!dictionary_listOfTwoIngredientsForRecipeTargetType
                 .emplace(recipe.resultType, std::vector<ItemType>{recipe.firstIngredient, recipe.secondIngredient})
                 .second)
            Log::Write("WARNING! result " + ToString(recipe.resultType) + " stands in more than one recipe; the first counts");
    }

    // 3. Full ingredient lists and levels.
    for (const Recipe& recipe : recipes) {
        // A repeated result was already handled with the pair of its first recipe, the one that
        // counts.
        if (dictionary_listOfAllItemTypeIngredientsOfRecipes.count(recipe.resultType)) continue;
        std::vector<ItemType> all;
        FillTheListOfAllItemTypesToMakeTargetItemTypeWithAlchemy(all, recipe.resultType, 0);
        // The highest basic level in the tree decides: basics of levels 2 and 5 make a level 5
        // recipe. Ingredients that are not basic add nothing themselves, but what lies behind them
        // is in the list too.
        int32_t level = 0;
        for (ItemType ingredient : all) {
            auto basic = dictionary_LevelsOfBasicIngredientTypes.find(ingredient);
            if (basic != dictionary_LevelsOfBasicIngredientTypes.end()) level = std::max(level, basic->second);
        }
        // The list is moved away here, so the level must be worked out before this line.
        dictionary_listOfAllItemTypeIngredientsOfRecipes.emplace(recipe.resultType, std::move(all));
        dictionary_levelOfRecipes.emplace(recipe.resultType, level);
    }
    // Set even when no generator was available, in which case every recipe has level 0. The
    // generator therefore has to be in place before the first query, since later queries do not
    // fill again.
    dictionariesAreFilled = true;
}

// With A = B + C and B = D + E, a call for A appends B, D, E, C. The target itself is not added,
// and a type without a recipe ends its branch.
void AlchemyLogic::FillTheListOfAllItemTypesToMakeTargetItemTypeWithAlchemy(std::vector<ItemType>& list, ItemType targetType,
                                                                            int32_t depth) {
    // Recipes that lead back to themselves would otherwise recurse without end. Only this branch
    // stops: what was already appended stays, and the siblings are still followed.
    if (depth >= kMaximumIngredientDepth) {
        Log::Write("ERROR! recursion error when trying to find ingredients, current target type = " + ToString(targetType));
        return;
    }
    auto found = dictionary_listOfTwoIngredientsForRecipeTargetType.find(targetType);
    if (found == dictionary_listOfTwoIngredientsForRecipeTargetType.end()) return;
    // Copied: the recursion below reads the same dictionary.
    const std::vector<ItemType> ingredients = found->second;
    for (ItemType ingredient : ingredients) {
        list.push_back(ingredient);
        FillTheListOfAllItemTypesToMakeTargetItemTypeWithAlchemy(list, ingredient, depth + 1);
    }
}

// A result of 0 is ambiguous: it is also a real level ID, and the level of a recipe with nothing
// basic behind it.
int32_t AlchemyLogic::GetLevelOfRecipeForThisItemType(ItemType itemType) {
    FillDictionariesIfMissing();
    auto found = dictionary_levelOfRecipes.find(itemType);
    return found == dictionary_levelOfRecipes.end() ? 0 : found->second;
}

std::vector<Recipe> AlchemyLogic::GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType recipeType, int32_t levelID) {
    FillDictionariesIfMissing();
    std::vector<Recipe> result;
    for (const Recipe& recipe : AlchemyRecipes::GetListOfAllRecipesInTheGame()) {
        // The level is looked up by result, so two recipes with the same result share the level of
        // the first. Asking for level 0 also returns recipes with no basic ingredient.
        if (GetLevelOfRecipeForThisItemType(recipe.resultType) != levelID) continue;
        bool keep = false;
        switch (recipeType) {
            case RecipeType::All: keep = true; break;
            // Looks at the owner and not at the category, so one character's weapon recipe is
            // listed under both Character and Weapon.
            case RecipeType::Character: keep = recipe.characterID != CharacterID::EveryCharacter; break;
            case RecipeType::Monster:
            case RecipeType::Weapon:
            case RecipeType::Misc: keep = recipe.recipeType == recipeType; break;
        }
        if (keep) result.push_back(recipe);
    }
    return result;
}

// With 4 ingredients behind it, a Misc recipe costs 160, a character's recipe 80 and any other 40.
// Misc is tested first, so a character's Misc recipe also costs 160.
int32_t AlchemyLogic::GetPriceofThisRecipeItem(const Recipe& recipe) {
    const auto n = static_cast<int32_t>(GetListOfAllIngredientsToCreateThisitemType(recipe.resultType).size());
    if (recipe.recipeType == RecipeType::Misc) return 40 * n;
    return recipe.characterID == CharacterID::EveryCharacter ? 10 * n : 20 * n;
}

bool AlchemyLogic::TrueIfAllRecipesForThisLevelHaveBeenDiscovered(int32_t levelID) {
    AlchemySaveData* discoveries = AlchemySaveData::Instance();
    // Without save data the first recipe found makes the answer false; a level with no recipes
    // never enters the loop.
    for (const Recipe& recipe : GetListOfRecipesOfThisRecipeTypeForThisLevelID(RecipeType::All, levelID))
        if (!discoveries || !discoveries->TrueIfThisRecipeIsUnlocked(recipe)) return false;
    return true;
}

std::vector<ItemType> AlchemyLogic::GetListOfTwoIngredientsToCreateThisitemType(ItemType itemType) {
    FillDictionariesIfMissing();
    auto found = dictionary_listOfTwoIngredientsForRecipeTargetType.find(itemType);
    return found == dictionary_listOfTwoIngredientsForRecipeTargetType.end() ? std::vector<ItemType>{} : found->second;
}

// Repeats are kept because the price and NumberOfIngredientsToCreate both rest on the size of this
// list.
std::vector<ItemType> AlchemyLogic::GetListOfAllIngredientsToCreateThisitemType(ItemType itemType) {
    FillDictionariesIfMissing();
    auto found = dictionary_listOfAllItemTypeIngredientsOfRecipes.find(itemType);
    return found == dictionary_listOfAllItemTypeIngredientsOfRecipes.end() ? std::vector<ItemType>{} : found->second;
}

// Needs no AlchemyLogic instance yet, since the recipe book looks for one only when asked.
void AlchemyLogic::InstallAsRecipeBook() { RecipeBook::Install(&tableRecipeBook); }
