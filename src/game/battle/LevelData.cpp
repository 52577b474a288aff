#include "game/battle/LevelData.h"

#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"

namespace {
constexpr int kLevels = 60;
}

void LevelData::SetLevelDefaultValues(GameData& data) {
    GameDataDefaults::Apply(data, GameDataDefaults::Group::Levels);
}

// Level i unlocks when a battle on level levelToUnlockThisLevel[i] reaches scoreToUnlockLevel[i];
// 99 names a level that never occurs.
void LevelData::SetLevelHardcodedValues(GameData& data) {
    data.scoreToUnlockLevel.assign(kLevels, 0);
    data.levelToUnlockThisLevel.assign(kLevels, 99);
    const int scores[] = {0, 140, 180, 250, 350};
    const int levels[] = {0, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
        data.scoreToUnlockLevel[i] = scores[i];
        data.levelToUnlockThisLevel[i] = levels[i];
    }
}
