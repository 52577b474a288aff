#pragma once
// The catalogue of powers: IDs, names, a new player's power data and the hard-coded tables of
// strength, reload, upgrade price, maximum level and unlock condition. IDs 0 to 8 are the game's
// powers; 9 to 19 are reserved rows that name dungeon 99 and so never unlock. Levels are stored
// 0 to 9 and shown as level + 1. The catalogue has no state: it fills the player data.
#include <cstdint>
#include <string>

class GameData;

class PowerData {
public:
    static constexpr int32_t numberOfPowerRows = 20;
    static constexpr int32_t numberOfPowerLevels = 10;
    static constexpr int32_t numberOfPowersInTheGame = 9;

    // IDs 1 to 8 give their names; every other value gives "power_healing".
    static std::string GetPowerNameBasedOnPowerID(int32_t powerID);

    // A new player's saved power fields: power 0 unlocked and selected, shown on the powers
    // screen, every power at level 0.
    static void SetPowerDefaultValues(GameData& data);
    // The six catalogue tables as new arrays; run at every initialisation of the player data.
    static void SetPowerHardcodedValues(GameData& data);
};
