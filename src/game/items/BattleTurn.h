#pragma once
// The battle's turn as the items ask things of it: replacing, destroying and opening items, and
// the lightning that spreads from a struck monster. BattleStateMachine (battle) is the one
// implementation, installed by InstallGameServices; Find() answers as a lookup of the state
// machine would. Every operation acts at once, in the same call.
#include <cstdint>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/ItemType.h"

class BattleTurn {
public:
    virtual ~BattleTurn() = default;

    // The new object standing where the old one stood, or null when there was none to replace.
    virtual SceneObject* ReplaceThisItemObjectWithThisObjectTypeAndHealth(SceneObject* itemObject, ItemType type,
                                                                          int32_t health) = 0;
    virtual void ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(SceneObject* itemObject,
                                                                               ItemType type) = 0;
    // Every removal of an item object from the board goes through here.
    virtual void DestroyThisItemObject(SceneObject* itemObject) = 0;
    virtual void OpenUndiscoveredTileAtThisCoordinate(int32_t column, int32_t row) = 0;
    // `alreadyStruck` grows by the monsters this ring strikes.
    virtual void SpreadTheLightning(std::vector<ObjectRef>& alreadyStruck, int32_t attackValue) = 0;
    virtual bool ThisCoordinateContainsEnemyItem(int32_t column, int32_t row) const = 0;

    // The state machine, or null when there is none: then the place that asked is logged, once.
    static BattleTurn* Find(const char* place);
    using Finder = BattleTurn* (*)();
    static void SetFinder(Finder finder);
};
