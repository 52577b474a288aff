/*
 * Gives a few raw materials their own starting health or sounds; death and activation share one
 * sound in each class here that sets them.
 */
#include "game/items/Materials.h"

#include "engine/Random.h"
#include "game/presentation/SoundAndMusic.h"

namespace {
// Takes a pointer to member, so the field is read only after the instance is known to exist.
void PlaySound(SoundObject* SoundAndMusic::*sound) {
    if (SoundAndMusic* sounds = SoundAndMusic::Instance())
        if (SoundObject* object = sounds->*sound) object->PlayAttachedSound(1, 1);
}
}  // namespace

// Random::Range excludes its upper end: 1 or 2.
int32_t Bones::GetInitialHealth() { return Random::Range(1, 3); }

void Branch::PlayDeathSound() { PlaySound(&SoundAndMusic::TreeBreak); }
void Branch::PlayActivationSound() { PlaySound(&SoundAndMusic::TreeBreak); }

void Embers::PlayDeathSound() { PlaySound(&SoundAndMusic::FireElementDeath); }
void Embers::PlayActivationSound() { PlaySound(&SoundAndMusic::FireElementDeath); }
