#include "game/alchemy/AlchemySaveData.h"

#include <algorithm>

#include "game/progression/GameData.h"

bool AlchemySaveData::IsThisRecipeUnlocked(ItemType resultType) const {
    GameData* data = GameData::Instance();
    if (!data) return false;
    const auto& list = data->listOfUnlockedAlchemyRecipes;
    return std::find(list.begin(), list.end(), ToString(resultType)) != list.end();
}

void AlchemySaveData::UnlockThisRecipeIfItIsNotUnlocked(const Recipe& recipe, int32_t) {
    GameData* data = GameData::Instance();
    if (!data || IsThisRecipeUnlocked(recipe.resultType)) return;
    data->listOfUnlockedAlchemyRecipes.push_back(ToString(recipe.resultType));
    data->SaveGameData1();
}
