#pragma once
// The sizes of the player record's arrays and the values a new player starts with. Used for a new
// player and to pad a loaded record whose arrays are shorter than the game's sizes.
#include <cstdint>
#include <string>

#include "game/progression/SerializedGameData.h"

class GameDataDefaults {
public:
    static constexpr int32_t kCharacterCount = 20;
    static constexpr int32_t kCharacterSkinCount = 15;
    static constexpr int32_t kCharacterLevelCount = 15;
    static constexpr int32_t kPowerCount = 20;
    static constexpr int32_t kPowerLevelCount = 10;
    static constexpr int32_t kLevelCount = 60;
    static constexpr int32_t kContractCount = 20;
    static constexpr int32_t kGeneralArrayLength = 20;
    static constexpr int32_t kAchievementCount = 50;

    // Fresh arrays as a new player has them.
    static std::vector<bool> FirstOnly(int32_t length);  // entry 0 true, the others false
    static Array2D<bool> CharacterSkinUnlocked();        // 20 x 15, [c, 0] true

    // A whole new player's record, with this version text and language.
    static SerializedGameData NewPlayerRecord(const std::string& gameVersion, int32_t languageID);

    // Lengthens every array (and the skin table in either dimension) that is shorter than the
    // game's size, filling the new entries with what a new player has there; entries that are
    // present stay as they are, and longer arrays keep their length.
    static void PadArraysToGameSizes(SerializedGameData& record);
};
