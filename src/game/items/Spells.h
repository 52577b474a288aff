#pragma once
// Spells: one-use items that open closed tiles, copy an item or strike monsters.
#include <vector>

#include "engine/Object.h"
#include "game/items/Item.h"

// Becomes a copy of the first item above it.
class CopySpell : public Item {};

// Removes the closed tiles left and right of it.
class DestroyUndiscoveredItemsSpell : public Item {
public:
    int32_t GetInitialHealth() override;
};

// Strikes three random skeletons, then clears beside it like its base.
class SkeletonHeadSpell : public DestroyUndiscoveredItemsSpell {
public:
    // Skeletons already struck during the current use; emptied after each use.
    std::vector<ObjectRef> listOfSkeletonsThatHaveReceivedDamage;

    void DealDamageToRandomSkeleton();
};

// Pays its number as score and opens the closed tiles of its row.
class DiscoverySpell : public Item {
public:
    int32_t GetInitialHealth() override;
};

// Pays its number as score and opens the closed tiles of its row and column.
class MushroomDiscovery : public Item {
public:
    int32_t GetInitialHealth() override;
};

// Kills one random monster of its row.
class BloodBones : public Item {};
