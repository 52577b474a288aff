#pragma once
// Makes every item object on the board from the one item template, with the component class
// that belongs to its ItemType.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"

class ItemCreator : public SingletonMono<ItemCreator> {
public:
    // Null if the tile is taken (logged) or the template is missing.
    SceneObject* CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(int32_t column, int32_t row, ItemType itemType);
    SceneObject* CreateItemOfThisTypeAtThisPositionWithThisHealth(int32_t column, int32_t row, ItemType itemType, int32_t health);
    void ShowOrHideContractInfo(SceneObject* itemObject, ItemType itemType);
    void SetTileSpriteAndUnlockUpSprite(SceneObject* itemObject);
};

// The type-to-class table.
class ITEMS {
public:
    // Attaches the class for `itemType` and makes the settings of its row.
    static void AddScriptToThisItemObjectWithThisType(SceneObject* itemObject, ItemType itemType);
};
