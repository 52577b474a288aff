/*
 * Resets the level fields through the shared defaults and fills the unlock tables, whose first
 * five entries hold real conditions.
 */
#include "game/progression/LevelData.h"

#include <iterator>

#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"

void LevelData::SetLevelDefaultValues(GameData& data) {
    GameDataDefaults::Apply(data, GameDataDefaults::Group::Levels);
}

// Level i unlocks when a battle on level levelToUnlockThisLevel[i] reaches scoreToUnlockLevel[i].
void LevelData::SetLevelHardcodedValues(GameData& data) {
    data.scoreToUnlockLevel.assign(numberOfLevels, 0);
    data.levelToUnlockThisLevel.assign(numberOfLevels, levelThatNeverOccurs);
    // Read in pairs: level 2 needs 180 points on level 1. Levels 5 to 59 keep score 0, so only
    // levelThatNeverOccurs holds them shut.
    const int scores[] = {0, 140, 180, 250, 350};
    const int levels[] = {0, 0, 1, 2, 3};
    for (size_t i = 0; i < std::size(scores); ++i) {
        data.scoreToUnlockLevel[i] = scores[i];
        data.levelToUnlockThisLevel[i] = levels[i];
    }
}
