#pragma once
// What the battle record tells the views above it when the character's health, the score or the
// character's lasting effect is set (the numbers, pictures and animations of the battle screen).
// The scene hands the record its listener when it is built (BattleData::SetListener); the record
// calls it at once, inside the setter, so the screen shows each value the moment it is set.
#include <cstdint>

#include "game/core/ItemCurrentEffect.h"

class BattleDataListener {
public:
    virtual ~BattleDataListener() = default;

    // Every time the health is set, changed or not, before anything else hears of it.
    virtual void CharacterHealthShown(int32_t health) = 0;
    // Only for a change from a health above 0: the first health of a battle is not shown as one.
    virtual void CharacterHealthChanged(int32_t oldHealth, int32_t newHealth) = 0;
    // Every time the score is set, changed or not.
    virtual void GameScoreShown(int32_t score) = 0;
    // Only for a real change, after the unlocks it brings were checked.
    virtual void GameScoreChanged(int32_t oldScore, int32_t newScore) = 0;
    // The character's lasting effect (burning, poisoned, healing over time or none) was set.
    virtual void CharacterEffectShown(ItemCurrentEffect effect) = 0;
};
