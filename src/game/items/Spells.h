#pragma once
// Spells: one-use items that open closed tiles, copy an item or strike monsters.
#include <vector>

#include "engine/Object.h"
#include "game/items/Item.h"

// Becomes a copy of the first open item above it, with its own number; without one it is only
// used up. No burst, no sound.
class CopySpell : public Item {
public:
    void ClickOnThisItem() override;
};

// Removes the closed tiles left and right of it.
class DestroyUndiscoveredItemsSpell : public Item {
public:
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;

    // Closed tiles at (column - 1, row) and (column + 1, row) are removed, not opened.
    static void RemoveTheClosedTilesLeftAndRightOf(int32_t column, int32_t row);
};

// Strikes three random skeletons, then clears beside it like its base.
class SkeletonHeadSpell : public DestroyUndiscoveredItemsSpell {
public:
    // Skeletons already struck during the current use; emptied after each use.
    std::vector<ObjectRef> listOfSkeletonsThatHaveReceivedDamage;

    void ClickOnThisItem() override;
    // Strikes the first skeleton not struck yet, scanning from a random tile with wrap-around.
    void DealDamageToRandomSkeleton();
};

// Pays its number as score and opens the closed tiles of its row.
class DiscoverySpell : public Item {
public:
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
};

// Pays its number as score and opens the closed tiles of its row and column.
class MushroomDiscovery : public Item {
public:
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
};

// Kills one random monster of its row.
class BloodBones : public Item {
public:
    void ClickOnThisItem() override;
};
