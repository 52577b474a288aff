#pragma once
// The character beside the board: healed, hurt, and attacking a monster bare-handed or with the
// weapon it holds.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/battle/BattleContext.h"
#include "game/core/SingletonMono.h"
#include "game/items/BattleCharacter.h"

class Character : public SingletonMono<Character>, public BattleCharacter {
public:
    // The battle's parts, handed over where the scene is built.
    BattleContext battle;

    // Makes this the character the items act on (BattleCharacter); done when the scene is built
    // (InstallGameServices).
    static void InstallAsBattleCharacter();

    // Health + amount, through the battle record (which clamps).
    void GetThisMuchHealth(int32_t amount) override;
    // Health - amount; the direction from the source is not used.
    virtual void GetThisMuchDamage(int32_t amount, Direction directionFromSource);
    // With a usable held weapon the weapon strikes; otherwise the character's bare hands deal the
    // smaller of the monster's and its own health, and it takes what the monster answers.
    void AttackThisEnemyItemObject(SceneObject* enemyObject) override;
};
