#pragma once
// The per-level values of the player data: fresh high scores and unlock flags for a new player,
// and the unlock conditions rebuilt at every start.
#include <cstdint>

class GameData;

class LevelData {
public:
    // Levels (dungeons) the player data has room for, numbered from 0.
    static constexpr int32_t numberOfLevels = 60;
    // A level that never occurs: an unlock condition naming it never holds.
    static constexpr int32_t levelThatNeverOccurs = 99;

    static void SetLevelDefaultValues(GameData& data);
    static void SetLevelHardcodedValues(GameData& data);
};
