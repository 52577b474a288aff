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
class Branch : public Item {};
class Embers : public Item {};
