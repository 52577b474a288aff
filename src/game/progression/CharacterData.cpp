/*
 * Answers lookups by character ID and fills the character fields of the GameData it is given.
 * Starting values are delegated to GameDataDefaults, while the catalogue tables are rebuilt here
 * from constants, replacing whatever the arrays held. A balance change therefore belongs in the
 * constants, since edits made to the arrays are lost at the next rebuild. Rows are indexed by
 * character ID and columns by stored level.
 */
#include "game/progression/CharacterData.h"

#include "engine/Log.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"

std::string CharacterData::GetCharacterNameBasedOnID(int32_t characterID) {
    // The order is the character ID. The range check uses numberOfCharacters rather than this
    // array's length, so a new character needs a name added here as well.
    static const char* const kNames[] = {"Character_Knight", "Character_Wanderer", "Character_Cat",
                                         "Character_Vampire", "Character_Mage", "Character_ExplosionMaster"};
    if (characterID >= 0 && characterID < CharacterID::numberOfCharacters) return kNames[characterID];
    Log::Write("ERROR! wrong character id when trying to get character name");
    return kNames[0];
}

ItemType CharacterData::GetGoldItemTypeForThisCharacterID(int32_t characterID) {
    // The result is plain addition, so the characters' items must stay consecutive in ItemType and
    // in ID order: ID 2 gives the second item after DiscoverySpell.
    constexpr int32_t kFirstCharacterItem = static_cast<int32_t>(ItemType::DiscoverySpell);
    if (characterID >= 0 && characterID < CharacterID::numberOfCharacters)
        return static_cast<ItemType>(kFirstCharacterItem + characterID);
    Log::Write("ERROR! wrong character id when trying to get character recipe");
    return static_cast<ItemType>(kFirstCharacterItem);
}

void CharacterData::SetCharacterDefaultValues(GameData& data) {
    GameDataDefaults::Apply(data, GameDataDefaults::Group::Characters);
}

namespace {
using LevelRow = int32_t[CharacterData::numberOfCharacterLevels];
// Sizes the per-character tables below. A table left with too few rows still compiles and its
// missing rows are zero, so raising the count means extending each of them.
constexpr int32_t kCharacters = CharacterData::numberOfCharactersInTheGame;

// Health by level. Levels 11 to 14 lie beyond the maximum level and are never used.
constexpr LevelRow kHealth[kCharacters] = {
    {20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},  // Knight
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},  // Wanderer
    {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},  // Cat
    {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44},  // Vampire
    {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},  // Mage
    {20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},  // Explosion Master
};

// Health of the gold item that two coins make.
constexpr LevelRow kCommonRecipeStrength = {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5};
// Lower than the common row at every level: 1 against 4 at level 5, and 2 against 5 from level 8.
constexpr LevelRow kWandererRecipeStrength = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// Gold for the step from a level to the next. Entries from level 10 on are never charged or shown.
constexpr LevelRow kPrice[kCharacters] = {
    {20, 40, 50, 100, 200, 300, 400, 500, 600, 1000, 0, 0, 0, 0, 0},
    {50, 100, 150, 200, 300, 500, 1000, 2000, 3000, 4000, 0, 0, 0, 0, 0},
    {50, 100, 150, 200, 300, 500, 1000, 2000, 3000, 4000, 0, 0, 0, 0, 0},
    {50, 100, 150, 200, 300, 500, 1000, 2000, 3000, 4000, 0, 0, 0, 0, 0},
    {50, 100, 150, 200, 300, 500, 1000, 2000, 3000, 4000, 0, 0, 0, 0, 0},
    {150, 200, 300, 400, 500, 700, 1000, 1500, 2000, 2500, 0, 0, 0, 0, 0},
};
constexpr LevelRow kReservedPrice = {150, 200, 300, 400, 500, 700, 1000, 1500, 2000, 2500, 3000, 5000, 10000, 20000, 0};

// Read with the table below by character ID: the Vampire, ID 3, gets score 180 and dungeon 2.
constexpr int32_t kScoreToUnlock[kCharacters] = {0, 100, 150, 180, 200, 250};
constexpr int32_t kDungeonToUnlock[kCharacters] = {0, 0, 1, 2, 3, 4};

// Stored levels run from 0 to 10, which makes ten upgrades and matches the ten non-zero prices in
// each row. The Knight's add up to 3210 gold.
constexpr int32_t kMaxLevel = 10;
constexpr int32_t kReservedMaxLevel = 9;
constexpr int32_t kReservedScoreToUnlock = 1;
constexpr int32_t kDungeonThatNeverOccurs = 99;
}  // namespace

void CharacterData::SetCharacterHardcodedValues(GameData& data) {
    data.characterHealthValueDependingOnLevel = Array2D<int32_t>(numberOfCharacterRows, numberOfCharacterLevels);
    data.characterRecipeStrengthDependingOnLevel = Array2D<int32_t>(numberOfCharacterRows, numberOfCharacterLevels);
    data.priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel =
        Array2D<int32_t>(numberOfCharacterRows, numberOfCharacterLevels);
    // Every row first gets the reserved values, and the loop then overwrites those of the real
    // characters. Filling after the loop would wipe them.
    data.characterMaxLevel.assign(numberOfCharacterRows, kReservedMaxLevel);
    data.scoreToUnlockCharacter.assign(numberOfCharacterRows, kReservedScoreToUnlock);
    data.levelToUnlockCharacter.assign(numberOfCharacterRows, kDungeonThatNeverOccurs);

    for (int32_t id = 0; id < numberOfCharacterRows; ++id) {
        // Guards the constant tables, which have rows only for the real characters: the
        // conditionals below do not evaluate the table side for a reserved ID, so nothing is read
        // past the last row.
        const bool real = id < kCharacters;
        const int32_t* strength = id == 1 ? kWandererRecipeStrength : kCommonRecipeStrength;
        for (int32_t level = 0; level < numberOfCharacterLevels; ++level) {
            // Reserved rows: 50, 52, ..., 78 by level; they can never be unlocked.
            const int32_t reservedValue = 50 + 2 * level;
            // At level 3 the Knight gets 25 from the table, while reserved ID 7 gets 50 + 2 * 3 =
            // 56.
            data.characterHealthValueDependingOnLevel(id, level) = real ? kHealth[id][level] : reservedValue;
            data.characterRecipeStrengthDependingOnLevel(id, level) = real ? strength[level] : reservedValue;
            // Reserved rows take their price from their own list instead of the formula, so ID 7
            // at level 3 costs 400.
            data.priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel(id, level) =
                real ? kPrice[id][level] : kReservedPrice[level];
        }
        if (real) {
            const auto index = static_cast<size_t>(id);
            data.characterMaxLevel[index] = kMaxLevel;
            data.scoreToUnlockCharacter[index] = kScoreToUnlock[id];
            data.levelToUnlockCharacter[index] = kDungeonToUnlock[id];
        }
    }
}
