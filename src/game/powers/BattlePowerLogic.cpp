#include "game/powers/BattlePowerLogic.h"

// The power buttons arrive with the powers work; a battle runs without them until then.
void BattlePowerLogic::PlaceAndInitiateBattlePowers() {}
void BattlePowerLogic::RemoveAllPowerObjects() {}
void BattlePowerLogic::DecreasePowerValues(int32_t) {}
void BattlePowerLogic::ClickOnAnItemWhenPowerIsPending(SceneObject*) {}
