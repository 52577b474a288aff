#include "game/progression/GameDataCatalogues.h"

#include "game/progression/CharacterData.h"
#include "game/progression/LevelData.h"
#include "game/progression/PowerData.h"

// The catalogue tables come from the character, power and level catalogues.
void GameDataCatalogues::SetCharacterHardcodedValues(GameData& data) { CharacterData::SetCharacterHardcodedValues(data); }
void GameDataCatalogues::SetPowerHardcodedValues(GameData& data) { PowerData::SetPowerHardcodedValues(data); }
void GameDataCatalogues::SetLevelHardcodedValues(GameData& data) { LevelData::SetLevelHardcodedValues(data); }
