#pragma once
// The per-level values of the player data: fresh high scores and unlock flags for a new player,
// and the unlock conditions rebuilt at every start. 60 levels.
class GameData;

class LevelData {
public:
    static void SetLevelDefaultValues(GameData& data);
    static void SetLevelHardcodedValues(GameData& data);
};
