#pragma once
// The powers taken into a battle: placed on the battle screen, recharged by merges, used by taps.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class BattlePowerLogic : public SingletonMono<BattlePowerLogic> {
public:
    void PlaceAndInitiateBattlePowers();
    void RemoveAllPowerObjects();
    void DecreasePowerValues(int32_t steps);
    void ClickOnAnItemWhenPowerIsPending(SceneObject* itemObject);
};
