#pragma once
// The character beside the board: healed, hurt, and attacking a monster bare-handed or with the
// weapon it holds.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/core/SingletonMono.h"

class Character : public SingletonMono<Character> {
public:
    // Health + amount, through the battle record (which clamps).
    virtual void GetThisMuchHealth(int32_t amount);
    // Health - amount; the direction from the source is not used.
    virtual void GetThisMuchDamage(int32_t amount, Direction directionFromSource);
    // With a usable held weapon the weapon strikes; otherwise the character's bare hands deal the
    // smaller of the monster's and its own health, and it takes what the monster answers.
    void AttackThisEnemyItemObject(SceneObject* enemyObject);
};
