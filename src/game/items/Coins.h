#pragma once
// Coins and rubies: their number is score, paid when they are tapped or merged.
#include "game/items/Item.h"

class Coin : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
};

// Also the big ruby; only a created Ruby counts for the achievements.
class Ruby : public Item {
public:
    int32_t GetInitialHealth() override;
};
