// Closed tiles and their locks.
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BoardSize.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"

// Rebuilds the lock table from the board as it stands. A closed tile is locked while a monster
// stands directly above, below, left or right of it; diagonals do not count. A monster at (2, 2)
// locks closed tiles at (1, 2), (3, 2), (2, 1) and (2, 3), but not one at (3, 3).
void BattleStateMachine::UpdateLockedUndiscoveredTiles() {
    BattleData* data = battle.Data("BattleStateMachine::UpdateLockedUndiscoveredTiles");
    if (!data) return;
    // The board is looked at once, as each tile is asked about again for its four neighbours
    // (a new level asks after every tile it opens).
    SceneObject* objects[BoardSize::columns][BoardSize::rows] = {};
    bool enemy[BoardSize::columns][BoardSize::rows] = {};
    data->ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int32_t column, int32_t row) {
        objects[column][row] = object;
        enemy[column][row] = object && object->GetComponent<Item>() && object->GetComponent<EnemyItem>();
    });
    auto enemyAt = [&](int32_t column, int32_t row) {
        // Neighbours of edge tiles can lie beyond the array, so those coordinates must not be used
        // as indexes and go to the record instead.
        return BoardSize::Contains(column, row) ? enemy[column][row] : ThisCoordinateContainsEnemyItem(column, row);
    };
    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int32_t column, int32_t row) {
        // Cleared for every tile first, so a lock goes away once its monster is gone or the tile
        // has been opened.
        data->thisTileIsLockedByEnemyArray[column][row] = false;
        SceneObject* object = objects[column][row];
        Item* item = object ? object->GetComponent<Item>() : nullptr;
        if (item && item->thisItemType == ItemType::UndiscoveredTile &&
            (enemyAt(column + 1, row) || enemyAt(column, row + 1) || enemyAt(column - 1, row) || enemyAt(column, row - 1)))
            data->thisTileIsLockedByEnemyArray[column][row] = true;
    });
}

void BattleStateMachine::ShowUndiscoveredTiles() {
    BattleData* data = battle.Data("BattleStateMachine::ShowUndiscoveredTiles");
    if (!data) return;
    data->ForEveryTile(BoardWalk::ColumnByColumn, [](SceneObject* object, int32_t, int32_t) {
        if (auto* tile = object ? object->GetComponent<UndiscoveredTile>() : nullptr) tile->ShowUndiscoveredTileSprite();
    });
}

// Locks are recomputed first, so the tiles are shown with the table as it now stands;
// ShowUndiscoveredTiles alone does not refresh it.
void BattleStateMachine::RedrawLocksOnUndiscoveredTiles() {
    UpdateLockedUndiscoveredTiles();
    ShowUndiscoveredTiles();
}

// Ignores locks: bombs and other items open their neighbours whatever threatens them.
void BattleStateMachine::OpenUndiscoveredTileAtThisCoordinate(int32_t column, int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::OpenUndiscoveredTileAtThisCoordinate");
    if (!data) return;
    Item* item = data->GetItemAtThisCoordinate(column, row);
    // Opening goes through the item's own click. An empty tile or one already opened is left as it
    // is.
    if (item && item->thisItemType == ItemType::UndiscoveredTile) item->ClickOnThisItem();
}

// Looks at the board itself, not at the lock table, so the answer holds even when the table has
// not been recomputed since a monster moved.
bool BattleStateMachine::ThisCoordinatesHaveAtLeastOneEnemyNeighbor(int32_t column, int32_t row) const {
    return ThisCoordinateContainsEnemyItem(column + 1, row) || ThisCoordinateContainsEnemyItem(column, row + 1) ||
           ThisCoordinateContainsEnemyItem(column - 1, row) || ThisCoordinateContainsEnemyItem(column, row - 1);
}

bool BattleStateMachine::ThisCoordinateContainsEnemyItem(int32_t column, int32_t row) const {
    BattleData* data = battle.Data("BattleStateMachine::ThisCoordinateContainsEnemyItem");
    if (!data) return false;
    SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
    return object && object->GetComponent<Item>() && object->GetComponent<EnemyItem>();
}
