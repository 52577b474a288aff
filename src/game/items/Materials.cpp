/*
 * Bones draws a small random starting health, while Branch and Embers each use a single sound for
 * both death and activation.
 */
#include "game/items/Materials.h"

#include "engine/Random.h"
#include "game/core/GameSound.h"

// Random::Range excludes its upper end: 1 or 2.
int32_t Bones::GetInitialHealth() { return Random::Range(1, 3); }

void Branch::PlayDeathSound() { PlayGameSound(GameSound::TreeBreak); }
void Branch::PlayActivationSound() { PlayGameSound(GameSound::TreeBreak); }

void Embers::PlayDeathSound() { PlayGameSound(GameSound::FireElementDeath); }
void Embers::PlayActivationSound() { PlayGameSound(GameSound::FireElementDeath); }
