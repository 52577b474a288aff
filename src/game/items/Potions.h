#pragma once
// The healing potions. A potion's number is how much it heals; its burst is potion red.
#include "game/items/Item.h"

// Heals the character by its number. Also the vampire's healing items and the vampire mushroom.
class HealingPotion : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
    void PlayActivationSound() override;
    void PlayDeathSound() override;
};

class HealingPotionBig : public HealingPotion {
public:
    void PlayActivationSound() override;
    void PlayDeathSound() override;
};

// Heals, then keeps healing the character by 1 after each merge for a few merges.
class HealingPotionBlue : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
    void PlayActivationSound() override;
    void PlayDeathSound() override;
};

// As the blue potion for longer, and clears the closed tiles beside it first.
class HealingPotionBlueSpell : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
    void PlayActivationSound() override;
    void PlayDeathSound() override;
};
