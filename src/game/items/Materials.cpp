#include "game/items/Materials.h"

#include "engine/Random.h"

int32_t Bones::GetInitialHealth() { return Random::Range(1, 3); }
