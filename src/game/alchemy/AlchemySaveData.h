#pragma once
// Which recipes the player has discovered: a merge discovers its recipe once.
#include <cstdint>
#include <string>

#include "game/alchemy/Recipe.h"
#include "game/core/SingletonMono.h"

class AlchemySaveData : public SingletonMono<AlchemySaveData> {
public:
    // Adds the recipe's result to the player's unlocked recipes if it is not there yet.
    void UnlockThisRecipeIfItIsNotUnlocked(const Recipe& recipe, int32_t levelID);
    bool IsThisRecipeUnlocked(ItemType resultType) const;
};
