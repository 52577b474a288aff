/*
 * Turns a press on the board into a tap, a drag towards a neighbouring tile or a long press that
 * opens the item's description. The press records the start tile, the world position and the item;
 * while it lasts, Update shifts the item's picture and may end the gesture as a long press; the
 * release chooses between tap and drag by the tile under the pointer. Taps and drags are handed to
 * the battle state machine. Update also drops a delayed press that has waited too long.
 */
#include "game/battle/BattleInput.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattlePowers.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/ItemPositions.h"
#include "game/core/AnimationCalls.h"
#include "game/core/BoardSize.h"
#include "game/core/GameSound.h"
#include "game/core/MissingPart.h"
#include "game/items/Devices.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"
#include "game/items/Weapons.h"
#include "game/progression/AchievementLogic.h"

namespace {
SceneObject* SpriteShiftHolder(SceneObject* itemObject) {
    auto* names = itemObject ? itemObject->GetComponent<ItemNamesHolder>() : nullptr;
    // Null for a missing object or one without an ItemNamesHolder, so callers test it before
    // moving the picture.
    return names ? names->spriteHolderForShiftAnimation : nullptr;
}
}  // namespace

void BattleInput::Awake() {
    TouchArea* area = GetComponent<TouchArea>();
    if (!area) area = gameObject()->AddComponent<TouchArea>();
    // The callbacks hold a Ref instead of a bare this, so a touch that arrives after this
    // component is destroyed does nothing.
    Ref<BattleInput> self(this);
    area->onPress = [self] {
        if (self) self->ItemHolderMouseDown();
    };
    area->onRelease = [self] {
        if (self) self->ItemHolderMouseUp();
    };
}

Vector3 BattleInput::PointerWorldPosition() const {
    Camera* camera = Camera::main();
    // Without a camera the pointer counts as being at the world origin.
    return camera ? camera->ScreenToWorldPoint(Input::mousePosition()) : Vector3{};
}

void BattleInput::ItemHolderMouseDown() {
    // Cleared first, so a press off the board or on an empty tile leaves no item, and the
    // following release does nothing.
    itemObjectAtStartingCoordinates.reset();
    timerSinceMouseDown = 0;
    pointerWasTooFarAwayFromOrigin = false;
    pointerIsPressed = true;
    clickPosInWorldPos = PointerWorldPosition();
    Vector2 tile = ItemPositions::GetColumnAndRowFromThisWorldPos(clickPosInWorldPos);
    startingCol = static_cast<int32_t>(tile.x);
    startingRow = static_cast<int32_t>(tile.y);
    if (BoardSize::Contains(startingCol, startingRow))
        if (BattleData* data = battle.Data("BattleInput::ItemHolderMouseDown"))
            itemObjectAtStartingCoordinates = ObjectRef(data->GetItemObjectAtThisCoordinate(startingCol, startingRow));
    // A shake still running from a refused drag gives way to the finger.
    StopAnimation(SpriteShiftHolder(itemObjectAtStartingCoordinates.get()));
}

// The time since the pointer went down always runs; a delayed press's only while it waits.
void BattleInput::ListClocks(FrameClocks& clocks) {
    clocks.CountUp(timerSinceMouseDown);
    if (BattleData* data = battle.Data("BattleInput::ListClocks"); data && data->delayedCoordinatesAreWaiting) clocks.CountUp(data->delayedPressTimer);
}

void BattleInput::Update() {
    if (ItemFollowsThePointer()) MoveItemSpriteWithTheCursor();
    if (BattleData* data = battle.Data("BattleInput::Update"); data && DelayedPressHasExpired(*data)) {
        data->delayedCoordinatesAreWaiting = false;
        // Lowering the flag stops this clock in ListClocks, and the zero lets the next count start
        // afresh.
        data->delayedPressTimer = 0;
    }
}

bool BattleInput::ItemFollowsThePointer() const { return pointerIsPressed && itemObjectAtStartingCoordinates; }

bool BattleInput::DelayedPressHasExpired(const BattleData& data) { return data.delayedCoordinatesAreWaiting && data.delayedPressTimer >= delayedTapLifetime; }

// Quiet while no item follows the pointer, up to the frame in which a delayed press expires.
bool BattleInput::IsQuiet() const {
    if (ItemFollowsThePointer()) return false;
    BattleData* data = battle.Data("BattleInput::IsQuiet");
    // Without battle data no delayed press can be waiting, so nothing needs a frame.
    return !data || !DelayedPressHasExpired(*data);
}

void BattleInput::MoveItemSpriteWithTheCursor() {
    SceneObject* item = itemObjectAtStartingCoordinates.get();
    if (!item) return;
    Vector3 pointer = PointerWorldPosition();
    // Measured from where the finger went down, not from the tile's centre, so the picture does
    // not jump at the start.
    Vector2 offset{pointer.x - clickPosInWorldPos.x, pointer.y - clickPosInWorldPos.y};
    // An undiscovered tile's picture stays put, but the distance below still counts for it.
    if (!item->GetComponent<UndiscoveredTile>())
        if (SceneObject* holder = SpriteShiftHolder(item)) {
            Vector2 direction = offset.normalized();
            // The picture follows the pointer's direction but stops at farthestPictureShift,
            // however far the finger goes.
            float length = std::fmin(offset.magnitude(), farthestPictureShift);
            holder->localPosition = {direction.x * length, direction.y * length, -10};
        }
    // Stays set until the next press: bringing the finger back does not make the gesture a long
    // press or a tap again.
    if (offset.magnitude() > farthestStillPointer) pointerWasTooFarAwayFromOrigin = true;
    if (timerSinceMouseDown > shortestLongPress && !pointerWasTooFarAwayFromOrigin) ShowInfoAboutThisItem();
}

// A long press: the description of the item, and the coming release does nothing.
void BattleInput::ShowInfoAboutThisItem() {
    SceneObject* object = itemObjectAtStartingCoordinates.get();
    // Ends the following at once; otherwise the next Update would move the picture and open the
    // description again.
    pointerIsPressed = false;
    if (SceneObject* holder = SpriteShiftHolder(object)) holder->localPosition = {0, 0, 0};
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (openItemInformation)
        openItemInformation(item ? &item->thisItemType : nullptr);
    else
        ReportMissingPartOnce("BattleInput::ShowInfoAboutThisItem", "item information panel");
    // With no item left, the coming release returns early instead of acting as a tap.
    itemObjectAtStartingCoordinates.reset();
}

void BattleInput::ItemHolderMouseUp() {
    pointerIsPressed = false;
    SceneObject* object = itemObjectAtStartingCoordinates.get();
    if (!object) return;
    if (SceneObject* holder = SpriteShiftHolder(object)) holder->localPosition = {0, 0, 0};
    Vector3 pointer = PointerWorldPosition();
    Vector2 tile = ItemPositions::GetColumnAndRowFromThisWorldPos(pointer);
    // Only the release tile is compared. A finger that strayed and came back also lands in
    // TryToActivateItem, which refuses it through pointerWasTooFarAwayFromOrigin.
    if (static_cast<int32_t>(tile.x) == startingCol && static_cast<int32_t>(tile.y) == startingRow)
        TryToActivateItem();
    else
        TryToMergeItems(pointer);
}

bool BattleInput::OneObjectIsWeaponAndOtherIsMonster(SceneObject* object1, SceneObject* object2) {
    if (!object1 || !object2) return false;
    return (object1->GetComponent<WeaponItem>() && object2->GetComponent<EnemyItem>()) ||
           (object2->GetComponent<WeaponItem>() && object1->GetComponent<EnemyItem>());
}

// Where the drag points decides only which neighbour it aims at: the direct neighbour along the
// axis that dominates, however far the pointer went.
void BattleInput::TryToMergeItems(Vector3 pointerWorldPosition) {
    float dx = pointerWorldPosition.x - clickPosInWorldPos.x;
    float dy = pointerWorldPosition.y - clickPosInWorldPos.y;
    // A movement this short is ignored even if it crossed the border between two tiles.
    if (std::sqrt(dx * dx + dy * dy) <= shortestDrag) return;
    // One axis must dominate; a zero component counts as infinitely dominated.
    bool xDominates = dy == 0 || std::fabs(dx / dy) > dragAxisDominance;
    bool yDominates = dx == 0 || std::fabs(dy / dx) > dragAxisDominance;
    // A drag too close to the diagonal is dropped as ambiguous: dx = 0.9 and dy = 0.9 give a ratio
    // of 1 both ways, which fails for any dragAxisDominance of 1 or more.
    if (!xDominates && !yDominates) return;
    int32_t columnStep = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    int32_t rowStep = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    // Keeps only the longer axis, so the target is never diagonal. With dx = 1.2 and dy = -0.3 the
    // steps start as 1 and -1; the ratio of 4 clears rowStep, which leaves the right neighbour.
    if (columnStep != 0 && rowStep != 0) {
        if (std::fabs(dx) / std::fabs(dy) > 1)
            rowStep = 0;
        else
            columnStep = 0;
    }
    BattleStateMachine* machine = battle.Machine("BattleInput::TryToMergeItems");
    // The target may lie off the board, such as column 5 for a drag to the right from column 4; it
    // is passed on unchanged.
    if (machine && itemObjectAtStartingCoordinates)
        machine->TakeADragOfThisItemObjectOntoThisCoordinate(itemObjectAtStartingCoordinates.get(), startingCol + columnStep,
                                                               startingRow + rowStep);
}

void BattleInput::TryToActivateItem() {
    SceneObject* pressed = itemObjectAtStartingCoordinates.get();
    Item* item = pressed ? pressed->GetComponent<Item>() : nullptr;
    // A tap must be shorter than longestTap and must not have strayed at any moment of the press,
    // not just at its end.
    if (timerSinceMouseDown >= longestTap || pointerWasTooFarAwayFromOrigin || !BoardSize::Contains(startingCol, startingRow))
        return;
    BattleStateMachine* machine = battle.Machine("BattleInput::TryToActivateItem");
    if (machine && item) machine->TakeATapOnThisItemObject(pressed, startingCol, startingRow);
}
