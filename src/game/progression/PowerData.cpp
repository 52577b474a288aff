#include "game/progression/PowerData.h"

#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"

std::string PowerData::GetPowerNameBasedOnPowerID(int32_t powerID) {
    static const char* const kNames[] = {"power_healing",
                                         "power_openLockedTiles",
                                         "power_chainLightning",
                                         "power_poisoning",
                                         "power_rowOrColumnShift",
                                         "power_damageAllMergedEnemies",
                                         "power_killEnemieInOneHit",
                                         "power_turnItemInOneOfTheNeighbors",
                                         "power_coinExplosion"};
    if (powerID >= 1 && powerID <= 8) return kNames[powerID];
    return kNames[0];
}

void PowerData::SetPowerDefaultValues(GameData& data) {
    GameDataDefaults::Apply(data, GameDataDefaults::Group::Powers);
}

namespace {
using LevelRow = int32_t[PowerData::numberOfPowerLevels];

// [power ID, level] for the nine powers of the game.
constexpr LevelRow kStrength[PowerData::numberOfPowersInTheGame] = {
    {1, 2, 2, 2, 3, 3, 4, 4, 5, 5},  // healing: health points
    {1, 2, 3, 3, 4, 4, 4, 5, 5, 5},  // open locked tiles: tiles
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3},  // chain lightning: damage per monster
    {1, 1, 2, 2, 2, 2, 3, 3, 3, 3},  // poisoning: monsters
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // row or column shift: not used
    {1, 2, 2, 3, 3, 3, 4, 4, 4, 4},  // damage all merged monsters: damage
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // kill in one hit: not used
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // turn into a neighbour: health of the new item
    {1, 2, 3, 4, 5, 5, 5, 5, 5, 5},  // coin explosion: damage per neighbour
};

// Merges until the power is charged again.
constexpr LevelRow kReload[PowerData::numberOfPowersInTheGame] = {
    {15, 14, 13, 12, 12, 11, 11, 10, 10, 9},
    {14, 13, 12, 11, 11, 10, 9, 8, 8, 7},
    {19, 18, 17, 16, 15, 14, 14, 13, 12, 11},
    {18, 17, 16, 15, 14, 13, 13, 12, 12, 11},
    {16, 15, 14, 13, 12, 11, 10, 9, 8, 7},
    {18, 17, 16, 15, 15, 14, 14, 13, 12, 11},
    {18, 17, 16, 15, 14, 13, 12, 11, 10, 9},
    {18, 17, 16, 13, 12, 11, 10, 9, 8, 7},
    {18, 17, 16, 16, 16, 15, 14, 13, 12, 11},
};

// Gold for the step from a level to the next; the level 9 entry is never charged.
constexpr LevelRow kPrice = {20, 40, 80, 120, 200, 500, 700, 1000, 2000, 3000};
constexpr LevelRow kReservedPrice = {100, 200, 500, 1000, 2000, 3000, 4000, 5000, 10000, 20000};

constexpr int32_t kScoreToUnlock[PowerData::numberOfPowersInTheGame] = {0, 40, 70, 150, 170, 200, 250, 300, 350};
constexpr int32_t kDungeonToUnlock[PowerData::numberOfPowersInTheGame] = {0, 0, 1, 1, 2, 2, 3, 3, 4};

constexpr int32_t kMaxLevel = 9;
constexpr int32_t kDungeonThatNeverOccurs = 99;
}  // namespace

void PowerData::SetPowerHardcodedValues(GameData& data) {
    data.powerStrengthBasedOnPowerLevel = Array2D<int32_t>(numberOfPowerRows, numberOfPowerLevels);
    data.powerReloadBasedOnPowerLevel = Array2D<int32_t>(numberOfPowerRows, numberOfPowerLevels);
    data.priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel = Array2D<int32_t>(numberOfPowerRows, numberOfPowerLevels);
    data.powerMaxLevel.assign(numberOfPowerRows, kMaxLevel);
    data.scoreToUnlockPower.assign(numberOfPowerRows, 0);
    data.levelToUnlockPower.assign(numberOfPowerRows, kDungeonThatNeverOccurs);

    for (int32_t id = 0; id < numberOfPowerRows; ++id) {
        const bool real = id < numberOfPowersInTheGame;
        for (int32_t level = 0; level < numberOfPowerLevels; ++level) {
            // Reserved rows: 1, 2, ..., 10 by level; nothing shows or uses them.
            data.powerStrengthBasedOnPowerLevel(id, level) = real ? kStrength[id][level] : level + 1;
            data.powerReloadBasedOnPowerLevel(id, level) = real ? kReload[id][level] : level + 1;
            data.priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel(id, level) = real ? kPrice[level] : kReservedPrice[level];
        }
        if (real) {
            data.scoreToUnlockPower[static_cast<size_t>(id)] = kScoreToUnlock[id];
            data.levelToUnlockPower[static_cast<size_t>(id)] = kDungeonToUnlock[id];
        }
    }
}
