#pragma once
#include "game/core/ItemType.h"

// What a box holds: a type and its health.
struct NewItemData {
    ItemType newItemType;
    int32_t newItemHealth;
    NewItemData(ItemType type, int32_t health) : newItemType(type), newItemHealth(health) {}
};
