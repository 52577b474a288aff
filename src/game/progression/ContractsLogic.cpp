#include "game/progression/ContractsLogic.h"

#include "game/progression/GameData.h"

void ContractsLogic::IncreaseContractKillCountIfItWasAContractMonster(ItemType, int32_t) {}

ItemType ContractsLogic::GetCurrentContractMonsterTypeForThisLevelID(int32_t levelID) {
    GameData* data = GameData::Instance();
    if (!data || levelID < 0 || static_cast<size_t>(levelID) >= data->arrayOfContractMonsterTypesForEachLevel.size())
        return ItemType::Null;
    const auto& stored = data->arrayOfContractMonsterTypesForEachLevel[static_cast<size_t>(levelID)];
    if (!stored || stored->empty()) return ItemType::Null;
    return ItemTypeFromName(*stored).value_or(ItemType::Null);
}
