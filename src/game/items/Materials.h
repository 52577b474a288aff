#pragma once
// Raw materials: what monsters drop and recipes consume. A tap discards them.
#include "game/items/Item.h"

class Bones : public Item {
public:
    int32_t GetInitialHealth() override;
};

class Stone : public Item {};
class Iron : public Item {};
class Rope : public Item {};

// Breaks with the sound of wood.
class Branch : public Item {
public:
    void PlayDeathSound() override;
    void PlayActivationSound() override;
};

// Dies out with the fire element's sound.
class Embers : public Item {
public:
    void PlayDeathSound() override;
    void PlayActivationSound() override;
};
