#pragma once
// Receives the events that achievements follow, from the battle and the menus, keeps the three
// per-battle counters, adds to the saved counters and completes achievements. Completing one
// queues its notice and saves copy 1 of the player data.
#include <cstdint>
#include <optional>

#include "game/core/SingletonMono.h"

class AchievementLogic : public SingletonMono<AchievementLogic> {
public:
    // Per battle, not saved.
    int32_t rubiesCreatedInThisBattle = 0;
    // Recipe, ruby and weapon-and-tools merges since the last tap on an item (the board input
    // counts them; 10 complete achievement 2).
    int32_t numberOfItemsMergedInARow = 0;
    // Monsters destroyed since the last tap on an item (the merge code counts them; more than
    // 10 complete achievement 11).
    int32_t numberOfEnemiesThatWereHitInOneStrike = 0;

    // Level creation: the three battle counters start again.
    void NullifyAllDataAtTheBeginningOfTheLevel();
    // Completes the achievement unless it already is: notice and save. An ID outside the player's
    // achievement arrays is logged and ignored.
    void CompleteThisAchievementID(int32_t achievementID);

    // 0: after a monster left the board, none is left on it.
    void CheckIfTheScreenIsClearedFromTheEnemies();
    // The board belongs to the battle, above, which tells whether a monster stands on it
    // (BattleData::InstallAsBoardOfTheAchievements, by InstallGameServices). Null, or no
    // answer: no battle to look at.
    using EnemyOnTheBoardQuery = std::optional<bool> (*)();
    static void SetEnemyOnTheBoardQuery(EnemyOnTheBoardQuery query);
    // 1: 30 rubies in one battle.
    void RubieWasCreated();
    // 3: closed tiles opened.
    void NewTileWasUnlocked();
    // 4: gold spent on character and power upgrades. Amounts below 1 are ignored.
    void ThisMuchGoldWasSpentOnUpgrade(int64_t amount);
    // 5: bombs exploded.
    void BombHasBeenExploded();
    // 6 to 10: every recipe of the level (0 to 4) discovered. Other levels have no such
    // achievement and are ignored.
    void CheckIfAllTheRecepiesForThisLevelIdHaveBeenDiscovered(int32_t levelID);
    // 12: poisoned monsters destroyed.
    void EnemieHasBeenKilledWithPoison();
    // 13: characters 0 to 5 unlocked.
    void CheckIfAllCharactersHaveBeenUnlocked();
    // 14: powers 0 to 7 unlocked (power 8 is not needed).
    void CheckIfAllPowersHaveBeenUnlocked();
    // 15: items created by merging.
    void NewItemHasBeenCreated();
    // 16: contracts completed.
    void ContractHasBeenCompleted();

private:
    // Adds to the saved counter (it stops at the largest int rather than wrapping) and completes
    // the achievement once the counter reaches its target.
    void AddToProgressOfThisAchievementID(int32_t achievementID, int64_t amount);
    bool IsCompleted(int32_t achievementID) const;
};
