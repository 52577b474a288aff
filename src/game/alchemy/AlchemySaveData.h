#pragma once
// Which recipes the player has discovered. The player data keeps them as the names of their
// result types, in order of discovery; a merge or a purchase discovers a recipe once, which saves
// the player data, shows the recipe notice and checks the level's achievement.
#include <cstdint>
#include <string>

#include "game/alchemy/Recipe.h"
#include "game/core/SingletonMono.h"

class AlchemySaveData : public SingletonMono<AlchemySaveData> {
public:
    // Whether the recipe's result type is discovered.
    bool TrueIfThisRecipeIsUnlocked(const Recipe& recipe) const;
    // Whether the type's name is in the player's discovered recipes (exact match).
    bool TrueIfThisRecipeIsUnlocked(ItemType itemType) const;
    // The same as the type overload.
    bool IsThisRecipeUnlocked(ItemType resultType) const;

    // Discovers the recipe unless it is known: adds its result's name, saves copy 1 of the player
    // data, queues the recipe notice and asks the achievements whether every recipe of `levelID`
    // (the level being played, or the recipe book's page) is now discovered.
    void UnlockThisRecipeIfItIsNotUnlocked(const Recipe& recipe, int32_t levelID);

    // The recipe notice is shown by the message queue, above the rules
    // (MessageManager::InstallAsNoticeBoard), in the same call as the discovery.
    using RecipeNoticeShower = void (*)(const Recipe& recipe, const std::string& text);
    static void SetRecipeNoticeShower(RecipeNoticeShower shower);
};
