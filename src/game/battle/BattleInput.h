#pragma once
// Turns the pointer on the board into a drag towards a neighbour (merge, ruby, tools, weapon on
// monster), a short tap (use the item), a long press (the item's description), or, while the
// battle is busy, a tap stored for 0.5 s and replayed when the machine is free.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/items/ItemType.h"

class BattleData;

class BattleInput : public Component {
public:
    float timerSinceMouseDown = 0;
    Vector3 clickPosInWorldPos;
    int32_t startingCol = 0;
    int32_t startingRow = 0;
    ObjectRef itemObjectAtStartingCoordinates;
    bool pointerWasTooFarAwayFromOrigin = false;
    bool pointerIsPressed = false;
    // Shows the description of an item type on the item information panel, which this opens
    // first; set where the scene is built (the panel belongs to the screens above the battle).
    std::function<void(ItemType)> showInfoAboutThisItemType;

    void ItemHolderMouseDown();
    void ItemHolderMouseUp();
    void TryToMergeItems(Vector3 pointerWorldPosition);
    void TryToActivateItem();
    static bool OneObjectIsWeaponAndOtherIsMonster(SceneObject* object1, SceneObject* object2);
    void MoveItemSpriteWithTheCursor();
    void ShowInfoAboutThisItem();
    bool IsQuiet() const override;

protected:
    void Awake() override;
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    bool ItemFollowsThePointer() const;
    static bool DelayedPressHasExpired(const BattleData& data);
    Vector3 PointerWorldPosition() const;
    void CountAMerge();
};
