#pragma once
// Shows the battle record's values and changes on the battle screen: the character's health and
// the score, the health change number, the healing effect, the grow, hit and text animations,
// the score's pop and the picture of the character's lasting effect.
#include "game/battle/BattleDataListener.h"

class BattleScreenView final : public BattleDataListener {
public:
    void CharacterHealthShown(int32_t health) override;
    void CharacterHealthChanged(int32_t oldHealth, int32_t newHealth) override;
    void GameScoreShown(int32_t score) override;
    void GameScoreChanged(int32_t oldScore, int32_t newScore) override;
    void CharacterEffectShown(ItemCurrentEffect effect) override;

    // The one view of the one battle screen.
    static BattleScreenView& Shared();
};
