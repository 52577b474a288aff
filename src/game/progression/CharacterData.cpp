#include "game/progression/CharacterData.h"

#include "engine/Log.h"

std::string CharacterData::GetCharacterNameBasedOnID(int32_t characterID) {
    static const char* const kNames[] = {"Character_Knight", "Character_Wanderer", "Character_Cat",
                                         "Character_Vampire", "Character_Mage", "Character_ExplosionMaster"};
    if (characterID >= 0 && characterID <= 5) return kNames[characterID];
    Log::Write("ERROR! wrong character id when trying to get character name");
    return kNames[0];
}
