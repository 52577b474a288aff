#pragma once
// Shows the battle record's changes on the battle screen: the character's health change number,
// its healing effect and its grow, hit and text animations, and the score's pop.
#include "game/battle/BattleDataListener.h"

class BattleScreenView final : public BattleDataListener {
public:
    void CharacterHealthChanged(int32_t oldHealth, int32_t newHealth) override;
    void GameScoreChanged(int32_t oldScore, int32_t newScore) override;

    // The one view of the one battle screen.
    static BattleScreenView& Shared();
};
