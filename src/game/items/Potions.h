#pragma once
// The healing potions. A potion's number is how much it heals; its burst is potion red.
#include "game/items/Item.h"

// Also the vampire's healing items and the vampire mushroom.
class HealingPotion : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
};

class HealingPotionBig : public HealingPotion {};

// Heals, then keeps healing the character for a few turns.
class HealingPotionBlue : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
};

// As the blue potion, and clears the closed tiles beside it first.
class HealingPotionBlueSpell : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
};
