// Falling, refilling, coins into rubies, pending swaps and the pending row or column shift.
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/ItemPositions.h"
#include "game/core/AnimationCalls.h"
#include "game/core/BattleAssets.h"
#include "game/core/BoardMovement.h"
#include "game/core/BoardSize.h"
#include "game/core/GameSound.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/UndiscoveredTile.h"

namespace {
// The item a knocked monster trades places with, seen from where the monster stands now; none
// when the knock would leave the board or finds an empty tile.
SceneObject* KnockBackPartner(const BattleData& data, SceneObject* monster, KnockBack knock) {
    Item* item = monster ? monster->GetComponent<Item>() : nullptr;
    if (!item) return nullptr;
    int32_t column = item->column, row = item->row;
    switch (knock) {
        case KnockBack::Left: return data.GetItemObjectAtThisCoordinate(column - 1, row);
        // Row 0 is the bottom of the board, so down is a smaller row and up a larger one.
        case KnockBack::Down: return data.GetItemObjectAtThisCoordinate(column, row - 1);
        case KnockBack::Up: return data.GetItemObjectAtThisCoordinate(column, row + 1);
        // A monster already in row 0 would find itself here, so it gets no partner. From (2, 4)
        // the partner is whatever stands at (2, 0), however many rows lie between.
        case KnockBack::ToTheBottomRow: return row > 0 ? data.GetItemObjectAtThisCoordinate(column, 0) : nullptr;
        case KnockBack::None: break;
    }
    return nullptr;
}
}  // namespace

// Shows a move and nothing more, over 0.2 seconds. The callers here write the new place into the
// battle record first, so without a BoardMovement the item still counts as moved.
void BattleStateMachine::SlideToTile(SceneObject* itemObject, int32_t column, int32_t row) {
    BoardMovement* movement = BoardMovement::Find();
    if (!movement || !itemObject) return;
    StartRoutine(movement->MoveObjectToPositionInSetTime(ObjectRef(itemObject),
                                                         ItemPositions::GetLocalPosV3ForThisColumnAndRow(column, row), 0.2f, 0));
}

// Falling has to come before the refill: a new closed tile put into a gap would hold up the items
// above it.
void BattleStateMachine::MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots() {
    bool moved = MoveItemsDownifThereAreEmptySlots();
    CreateNewUndiscoveredTilesOnTheEmptySpots();
    // The wait of 0.25 is a little longer than the 0.2 of a slide. A refill without any fall sets
    // no wait here.
    if (moved) SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.25f, "items fell");
}

// Lower rows first, so each item lands on whatever has already settled below it.
bool BattleStateMachine::MoveItemsDownifThereAreEmptySlots() {
    BattleData* data = battle.Data("BattleStateMachine::MoveItemsDownifThereAreEmptySlots");
    if (!data) return false;
    bool anyMoved = false;
    data->ForEveryTile(BoardWalk::RowByRow, [&](SceneObject* object, int32_t column, int32_t row) {
        if (object && object->GetComponent<Item>() && TryToMoveThisItemObjectAllTheWayDown(object, column, row)) anyMoved = true;
    });
    return anyMoved;
}

// Drops one item through all the empty tiles right below it and tells whether it moved. The record
// changes at once, not when the slide ends, so items higher in the column are judged by the new
// position.
bool BattleStateMachine::TryToMoveThisItemObjectAllTheWayDown(SceneObject* itemObject, int32_t column, int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::TryToMoveThisItemObjectAllTheWayDown");
    Item* item = itemObject ? itemObject->GetComponent<Item>() : nullptr;
    if (!data || !item) return false;
    int32_t target = row;
    CheckIfCanMoveDown(column, target);
    // CheckIfCanMoveDown only ever lowers target, so an unchanged value means that the tile below
    // is filled or that the item is in the bottom row.
    if (target >= row) return false;
    item->thisItemFellDown = true;
    data->PlaceThisItemAtThisCoordinate(*item, item->column, target);
    SlideToTile(itemObject, column, target);
    item->PlaceItemSpriteAtTheCorrectLocalPosition();
    // The array is read at the row the tile fell from, since nothing in this method moves lock
    // entries along with tiles. A closed tile that was not locked there gets the unlocked picture.
    if (auto* tile = itemObject->GetComponent<UndiscoveredTile>(); tile && !data->thisTileIsLockedByEnemyArray[column][row]) {
        ItemNamesHolder* names = tile->namesHolder();
        BattleAssets* catalogue = BattleAssets::Find();
        if (names && names->itemSprite && catalogue) names->itemSprite->sprite = catalogue->GetUndiscoveredUnlockedTileSprite();
    }
    return true;
}

// Lowers targetRow to the last empty tile before a filled one or the bottom. Starting at row 4
// with rows 3 and 2 empty and row 1 filled, it ends at 2. Without a record the value stays as it
// was, which means no move.
void BattleStateMachine::CheckIfCanMoveDown(int32_t column, int32_t& targetRow) {
    BattleData* data = battle.Data("BattleStateMachine::CheckIfCanMoveDown");
    if (!data) return;
    while (targetRow - 1 >= 0 && !data->GetItemObjectAtThisCoordinate(column, targetRow - 1)) targetRow -= 1;
}

void BattleStateMachine::CreateNewUndiscoveredTilesOnTheEmptySpots() {
    BattleData* data = battle.Data("BattleStateMachine::CreateNewUndiscoveredTilesOnTheEmptySpots");
    ItemCreator* creator = battle.Creator("BattleStateMachine::CreateNewUndiscoveredTilesOnTheEmptySpots");
    if (!data || !creator) return;
    data->ForEveryTile(BoardWalk::RowByRow, [&](SceneObject* object, int32_t column, int32_t row) {
        if (!object) creator->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(column, row, ItemType::UndiscoveredTile);
    });
}

bool BattleStateMachine::TrueIfThereIsAtLeastOneEmptyItemOnAField() const {
    BattleData* data = battle.Data("BattleStateMachine::TrueIfThereIsAtLeastOneEmptyItemOnAField");
    if (!data) return false;
    bool anyEmpty = false;
    data->ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int32_t, int32_t) {
        // The flag is overwritten at each tile, but the walk stops at the first gap, so the last
        // value written is the answer.
        anyEmpty = !object;
        return anyEmpty ? BoardWalkStep::Stop : BoardWalkStep::Continue;
    });
    return anyEmpty;
}

void BattleStateMachine::CheckItemsInARow() { TurnCoinsintoGems(GetArrayOfItemPositionsThatSHouldBeTurnedToGems()); }

// Finds coins standing three or more in a line, across or upright, and changes nothing on the
// board. Each start tile is tested with the two after it, so a run in columns 0 to 3 is marked by
// the windows starting at 0 and 1.
BoardBoolGrid BattleStateMachine::GetArrayOfItemPositionsThatSHouldBeTurnedToGems() const {
    BoardBoolGrid marked{};
    BattleData* data = battle.Data("BattleStateMachine::GetArrayOfItemPositionsThatSHouldBeTurnedToGems");
    if (!data) return marked;
    auto gold = [&](int32_t c, int32_t r) { return IsThisItemObjectGold(data->GetItemObjectAtThisCoordinate(c, r)); };
    for (int32_t row = 0; row < BoardSize::rows; ++row)
        for (int32_t column = 0; column + 2 < BoardSize::columns; ++column)
            if (gold(column, row) && gold(column + 1, row) && gold(column + 2, row))
                marked[column][row] = marked[column + 1][row] = marked[column + 2][row] = true;
    for (int32_t column = 0; column < BoardSize::columns; ++column)
        for (int32_t row = 0; row + 2 < BoardSize::rows; ++row)
            if (gold(column, row) && gold(column, row + 1) && gold(column, row + 2))
                marked[column][row] = marked[column][row + 1] = marked[column][row + 2] = true;
    return marked;
}

// Turns each marked coin into a ruby of the same health, so three coins give three rubies, not
// one. As the marks were settled beforehand, replacing one coin cannot break up a run that the
// walk has yet to finish.
void BattleStateMachine::TurnCoinsintoGems(const BoardBoolGrid& marked) {
    BattleData* data = battle.Data("BattleStateMachine::TurnCoinsintoGems");
    if (!data) return;
    bool anyReplaced = false;
    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int32_t column, int32_t row) {
        if (!marked[column][row]) return;
        SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
        Item* coin = object ? object->GetComponent<Item>() : nullptr;
        if (!coin) return;
        if (!anyReplaced) PlayGameSound(GameSound::Gem);
        anyReplaced = true;
        ReplaceThisItemObjectWithThisObjectTypeAndHealth(object, ItemType::Ruby, coin->Health());
    });
    if (anyReplaced) SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.15f, "coins turned into rubies");
}

// Works through the waiting swaps in order. A swap whose item or partner is gone is passed over,
// and the list is emptied afterwards either way, so no request is tried twice.
void BattleStateMachine::SwapPendingItemsIfThereAreAny() {
    BattleData* data = battle.Data("BattleStateMachine::SwapPendingItemsIfThereAreAny");
    if (!data || data->listOfItemsSwapPendingData.empty()) return;
    size_t count = data->listOfItemsSwapPendingData.size();
    for (size_t i = 0; i < count && i < data->listOfItemsSwapPendingData.size(); ++i) {
        auto& entry = data->listOfItemsSwapPendingData[i];
        SceneObject* first = entry.item1.get();
        // For a knock item2 is ignored. The partner is looked up only now, as an earlier swap in
        // the list may have moved the monster or its neighbour.
        SceneObject* second = entry.knockBack == KnockBack::None ? entry.item2.get() : KnockBackPartner(*data, first, entry.knockBack);
        Item* item1 = first ? first->GetComponent<Item>() : nullptr;
        Item* item2 = second ? second->GetComponent<Item>() : nullptr;
        if (!item1 || !item2) continue;
        // All four coordinates are taken before anything moves. Items at (1, 2) and (1, 3) trade
        // places; read after the first move, item1 would already report (1, 3) and item2 would
        // stay where it is.
        int32_t c1 = item1->column, r1 = item1->row, c2 = item2->column, r2 = item2->row;
        MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(first, c2, r2);
        MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(second, c1, r1);
        entry.item1.reset();
        entry.item2.reset();
        SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.2f, "pending swap");
    }
    data->listOfItemsSwapPendingData = {};
}

// Puts an item on a tile in one jump with a scaling animation. Swaps use it, and so do the items
// that wrap around in a shift, which would otherwise slide across the whole line.
void BattleStateMachine::MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(SceneObject* itemObject, int32_t column, int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation");
    Item* item = itemObject ? itemObject->GetComponent<Item>() : nullptr;
    if (!item || !data) return;
    // The record comes first, as the two placing calls take no coordinates and rely on those of
    // the item.
    data->PlaceThisItemAtThisCoordinate(*item, column, row);
    item->PlaceThisItemAtTheCorrectPosition();
    item->PlaceItemSpriteAtTheCorrectLocalPosition();
    if (ItemNamesHolder* names = item->namesHolder()) StopAndPlayAnimation(names->spriteHolderForScaleAnimation, "ItemAppearScale");
}

void BattleStateMachine::MovePendingRowOrColumnIfAny() {
    BattleData* data = battle.Data("BattleStateMachine::MovePendingRowOrColumnIfAny");
    if (!data || !data->rowOrColumnPendingData) return;
    RowOrColumnPendingData pending = *data->rowOrColumnPendingData;
    switch (pending.moveDirection) {
        case Direction::RIGHT: MoveThisRowRight(pending.row); break;
        case Direction::DOWN: MoveThisColumnDown(pending.column); break;
        case Direction::LEFT: MoveThisRowLeft(pending.row); break;
        case Direction::UP: MoveThisColumnUp(pending.column); break;
        // Any other direction is dropped without a shift and without a wait.
        default: data->rowOrColumnPendingData.reset(); return;
    }
    // Cleared after the shift, or the next call would move the same line again.
    data->rowOrColumnPendingData.reset();
    SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.2f, "pending shift");
}

// Slides the item of one tile to its neighbour along a line; an empty tile moves nothing.
void BattleStateMachine::SlideAlongTheLine(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow) {
    BattleData* data = battle.Data("BattleStateMachine::SlideAlongTheLine");
    SceneObject* object = data ? data->GetItemObjectAtThisCoordinate(fromColumn, fromRow) : nullptr;
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return;
    data->PlaceThisItemAtThisCoordinate(*item, toColumn, toRow);
    SlideToTile(object, toColumn, toRow);
}

// The wrapping item is remembered before the others move; it jumps to the far end last.
void BattleStateMachine::MoveThisRowRight(int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::MoveThisRowRight");
    if (!data) return;
    ObjectRef wrapping(data->GetItemObjectAtThisCoordinate(BoardSize::columns - 1, row));
    // Goes from the far end back, so each item enters a tile whose own item has already moved on.
    // A row A B C D becomes D A B C.
    for (int32_t column = BoardSize::columns - 1; column >= 1; --column) SlideAlongTheLine(column - 1, row, column, row);
    if (wrapping) MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(wrapping.get(), 0, row);
}

void BattleStateMachine::MoveThisRowLeft(int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::MoveThisRowLeft");
    if (!data) return;
    // The left end wraps here, and the loop runs the other way for the same reason: A B C D
    // becomes B C D A.
    ObjectRef wrapping(data->GetItemObjectAtThisCoordinate(0, row));
    for (int32_t column = 0; column + 1 < BoardSize::columns; ++column) SlideAlongTheLine(column + 1, row, column, row);
    if (wrapping) MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(wrapping.get(), BoardSize::columns - 1, row);
}

void BattleStateMachine::MoveThisColumnDown(int32_t column) {
    BattleData* data = battle.Data("BattleStateMachine::MoveThisColumnDown");
    if (!data) return;
    // The item in row 0 leaves the board at the bottom and comes back in the top row.
    ObjectRef wrapping(data->GetItemObjectAtThisCoordinate(column, 0));
    for (int32_t row = 0; row + 1 < BoardSize::rows; ++row) SlideAlongTheLine(column, row + 1, column, row);
    if (wrapping) MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(wrapping.get(), column, BoardSize::rows - 1);
}

void BattleStateMachine::MoveThisColumnUp(int32_t column) {
    BattleData* data = battle.Data("BattleStateMachine::MoveThisColumnUp");
    if (!data) return;
    // The top item wraps to row 0, and the loop starts at the top so that each tile is vacated
    // before it is entered.
    ObjectRef wrapping(data->GetItemObjectAtThisCoordinate(column, BoardSize::rows - 1));
    for (int32_t row = BoardSize::rows - 1; row >= 1; --row) SlideAlongTheLine(column, row - 1, column, row);
    if (wrapping) MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(wrapping.get(), column, 0);
}
