// A new player's character, power and level data: each catalogue writes its own.
#include "game/progression/CharacterData.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCatalogues.h"
#include "game/progression/LevelData.h"
#include "game/progression/PowerData.h"

void GameDataCatalogues::SetCharacterDefaultValues(GameData& data) { CharacterData::SetCharacterDefaultValues(data); }
void GameDataCatalogues::SetPowerDefaultValues(GameData& data) { PowerData::SetPowerDefaultValues(data); }
void GameDataCatalogues::SetLevelDefaultValues(GameData& data) { LevelData::SetLevelDefaultValues(data); }
