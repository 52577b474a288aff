#pragma once
// The name a player reads for an item ("Skeleton", "Fire wand"): every stage of a family shares
// its family's name, and the stage is told beside it. Names live in the translation table under
// "itemName_" and the family.
#include <cstdint>
#include <string>

#include "game/core/ItemType.h"

class ItemNameKeys {
public:
    // The translation key of the item's name.
    static std::string NameKeyOf(ItemType itemType);
    // The item's stage within its family (1 for the first), or 0 for an item without stages.
    static int32_t StageOf(ItemType itemType);
    // The last stage of the item's family, or 0 for an item without stages.
    static int32_t LastStageOf(ItemType itemType);
};
