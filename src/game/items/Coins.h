#pragma once
// Coins and rubies: their number is score, paid when they are tapped or merged. Destroyed by
// damage they pay nothing.
#include "game/items/Item.h"

class Coin : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
    // Shows the coin-up figure, pays, and is used up without a burst or sound of its own.
    void ClickOnThisItem() override;
    void ShowActivationEffect() override {}
    void PlayActivationSound() override {}
    // The battle's score rises by the number.
    void GiveGoldWhenActivatedOrMerged() override;
    // Coins do not recharge powers.
    void RechargePowersWhenActivatedOrMerged() override {}
};

// Also the big ruby; only a created Ruby counts for the achievements.
class Ruby : public Item {
public:
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
    void ShowActivationEffect() override {}
    void PlayActivationSound() override {}
    void GiveGoldWhenActivatedOrMerged() override;
    void RechargePowersWhenActivatedOrMerged() override {}
};
