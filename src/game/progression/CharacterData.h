#pragma once
// The catalogue of the six characters: names, gold items and the hard-coded tables.
#include <cstdint>
#include <string>

#include "game/items/ItemType.h"

class CharacterData {
public:
    // The name key; outside 0 to 5 it logs an error and gives "Character_Knight".
    static std::string GetCharacterNameBasedOnID(int32_t characterID);
};
