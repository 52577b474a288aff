#pragma once
// Counts the battle events that achievements follow.
#include <cstdint>

#include "game/core/SingletonMono.h"

class AchievementLogic : public SingletonMono<AchievementLogic> {
public:
    int32_t rubiesCreatedInThisBattle = 0;
    int32_t numberOfItemsMergedInARow = 0;
    int32_t numberOfEnemiesThatWereHitInOneStrike = 0;

    void CheckIfTheScreenIsClearedFromTheEnemies();
    void CompleteThisAchievementID(int32_t achievementID);
    void EnemieHasBeenKilledWithPoison();
    void RubieWasCreated();
    void NewTileWasUnlocked();
    void NullifyAllDataAtTheBeginningOfTheLevel();
    void NewItemHasBeenCreated();
};
