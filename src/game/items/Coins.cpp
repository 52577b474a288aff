#include "game/items/Coins.h"

#include "engine/Random.h"

void Coin::SetItemColor() { thisItemColor = Color::FromBytes(244, 180, 27); }
int32_t Coin::GetInitialHealth() { return Random::Range(1, 5); }

int32_t Ruby::GetInitialHealth() { return Random::Range(1, 5); }
