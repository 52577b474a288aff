#include "game/items/Bombs.h"

// The blast itself comes with the bombs' rules; until then these operations change nothing.
void Bomb::ShowExplosionAndCameraShake() {}
void Bomb::DealDamageToCellsOrHealThem() {}
void Bomb::DealDamageToCellWithThisShiftCoordinates(int32_t, int32_t, int32_t) {}
void Bomb::HealItemWithThisShiftCoordinates(int32_t, int32_t, int32_t) {}
void Bomb::ActivateMines() {}
