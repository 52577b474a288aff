#pragma once
// Turns the pointer on the board into a drag towards a neighbour, a short tap or a long press
// (the item's description). What a drag or a tap does (merge, ruby, tools, weapon on monster;
// use the item, give it to a pending power, or keep it for 0.5 s while the battle is busy) is
// the battle state machine's to decide.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/battle/BattleContext.h"
#include "game/core/ItemType.h"

class BattleData;

class BattleInput : public Component {
public:
    // The battle's parts, handed over where the scene is built.
    BattleContext battle;

    // The gestures' bounds, in seconds and in board units (one tile is one unit).
    // A press this long or longer is no tap.
    static constexpr float longestTap = 0.2f;
    // A still press longer than this shows the item's description.
    static constexpr float shortestLongPress = 1.2f;
    // A pointer that goes further from the press makes it neither a tap nor a long press.
    static constexpr float farthestStillPointer = 0.2f;
    // A drag goes further than this, and this many times further along one axis than the other.
    static constexpr float shortestDrag = 0.5f;
    static constexpr float dragAxisDominance = 2;
    // How far the pressed item's picture follows the pointer.
    static constexpr float farthestPictureShift = 0.8f;
    // How long a tap made while the battle is busy waits to be replayed.
    static constexpr float delayedTapLifetime = 0.5f;

    float timerSinceMouseDown = 0;
    Vector3 clickPosInWorldPos;
    int32_t startingCol = 0;
    int32_t startingRow = 0;
    ObjectRef itemObjectAtStartingCoordinates;
    bool pointerWasTooFarAwayFromOrigin = false;
    bool pointerIsPressed = false;
    // Opens the item information panel and shows the description of the item type on it (none
    // for a pressed object that is no longer an item); set where the scene is built (the panel
    // belongs to the screens above the battle).
    std::function<void(const ItemType* type)> openItemInformation;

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
};
