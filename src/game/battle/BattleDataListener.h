#pragma once
// What the battle record tells the views above it when the character's health or the score
// changes (effects and animations on the battle screen). The scene hands the record its listener
// when it is built (BattleData::SetListener); the record calls it at once, inside the setter, at
// the moment the setter used to draw the change itself.
#include <cstdint>

class BattleDataListener {
public:
    virtual ~BattleDataListener() = default;

    // Only for a change from a health above 0: the first health of a battle is not shown as one.
    virtual void CharacterHealthChanged(int32_t oldHealth, int32_t newHealth) = 0;
    // Only for a real change, after the unlocks it brings were checked.
    virtual void GameScoreChanged(int32_t oldScore, int32_t newScore) = 0;
};
