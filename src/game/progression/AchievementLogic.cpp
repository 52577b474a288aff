#include "game/progression/AchievementLogic.h"

void AchievementLogic::CheckIfTheScreenIsClearedFromTheEnemies() {}
void AchievementLogic::CompleteThisAchievementID(int32_t) {}
void AchievementLogic::EnemieHasBeenKilledWithPoison() {}
void AchievementLogic::RubieWasCreated() {
    rubiesCreatedInThisBattle += 1;
    if (rubiesCreatedInThisBattle >= 30) CompleteThisAchievementID(1);
}
void AchievementLogic::NewTileWasUnlocked() {}
void AchievementLogic::NullifyAllDataAtTheBeginningOfTheLevel() {
    rubiesCreatedInThisBattle = 0;
    numberOfItemsMergedInARow = 0;
    numberOfEnemiesThatWereHitInOneStrike = 0;
}
void AchievementLogic::NewItemHasBeenCreated() {}
