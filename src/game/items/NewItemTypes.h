#pragma once
// Where a closed tile draws the type of the item it opens into: the level's generation of item
// types. TypeAndDifficultyGen (battle) is the one implementation, installed by
// InstallGameServices; Find() answers as a lookup of it would. A draw takes the random numbers at
// once, in the same call.
#include "game/core/ItemType.h"

class NewItemTypes {
public:
    virtual ~NewItemTypes() = default;

    // For the level being played.
    virtual ItemType GetRandomTypeForTheNewItem() = 0;

    // The generator, or null when there is none: then the place that asked is logged, once.
    static NewItemTypes* Find(const char* place);
    using Finder = NewItemTypes* (*)();
    static void SetFinder(Finder finder);
};
