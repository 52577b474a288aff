#pragma once
// Per-level contracts: kill a number of one monster type for a gold reward.
#include <cstdint>

#include "game/core/SingletonMono.h"
#include "game/items/ItemType.h"

class ContractsLogic : public SingletonMono<ContractsLogic> {
public:
    void IncreaseContractKillCountIfItWasAContractMonster(ItemType type, int32_t levelID);
    ItemType GetCurrentContractMonsterTypeForThisLevelID(int32_t levelID);
};
