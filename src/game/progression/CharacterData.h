#pragma once
// The catalogue of the six characters: name keys, gold items (what two coins make for each), a
// new player's character data and the hard-coded tables of health, gold-item strength, upgrade
// price, maximum level and unlock condition. IDs 0 to 5 are the characters; 6 to 19 are reserved
// rows that name dungeon 99 and so never unlock. Levels are stored from 0 and shown as level + 1.
#include <cstdint>
#include <string>

#include "game/core/ItemType.h"
#include "game/core/CharacterID.h"

class GameData;

class CharacterData {
public:
    static constexpr int32_t numberOfCharacterRows = 20;
    static constexpr int32_t numberOfCharacterLevels = 15;
    static constexpr int32_t numberOfCharactersInTheGame = CharacterID::numberOfCharacters;
    static constexpr int32_t numberOfSkins = 15;

    // The name key; outside 0 to 5 it logs an error and gives "Character_Knight".
    static std::string GetCharacterNameBasedOnID(int32_t characterID);
    // The character's own item, 343 + ID; outside 0 to 5 it logs an error and gives 343.
    static ItemType GetGoldItemTypeForThisCharacterID(int32_t characterID);

    // A new player's saved character fields: the Knight unlocked, selected and shown, every
    // character at level 0 with skin 0.
    static void SetCharacterDefaultValues(GameData& data);
    // The catalogue tables as new arrays; run at every initialisation of the player data.
    static void SetCharacterHardcodedValues(GameData& data);
};
