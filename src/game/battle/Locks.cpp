// Closed tiles and their locks.
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BoardSize.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"

// Rebuilds every lock flag from where the enemies stand now, so a tile whose last adjacent enemy
// has gone loses its lock on the next run.
void BattleStateMachine::UpdateLockedUndiscoveredTiles() {
    BattleData* data = BattleData::Instance();
    if (!data) return;
    // Only flags are written while this reading is held, no item moves, so it stays valid for the
    // whole loop.
    BattleData::BoardReading reading(data);
    for (int32_t column = 0; column < BoardSize::columns; ++column)
        for (int32_t row = 0; row < BoardSize::rows; ++row) {
            data->thisTileIsLockedByEnemyArray[column][row] = false;
            Item* item = data->GetItemAtThisCoordinate(column, row);
            if (item && item->thisItemType == ItemType::UndiscoveredTile && ThisCoordinatesHaveAtLeastOneEnemyNeighbor(column, row))
                data->thisTileIsLockedByEnemyArray[column][row] = true;
        }
}

void BattleStateMachine::ShowUndiscoveredTiles() {
    BattleData* data = BattleData::Instance();
    if (!data) return;
    // Showing a tile's sprite and lock arrows moves no item.
    BattleData::BoardReading reading(data);
    for (int32_t column = 0; column < BoardSize::columns; ++column)
        for (int32_t row = 0; row < BoardSize::rows; ++row)
            if (SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row))
                if (auto* tile = object->GetComponent<UndiscoveredTile>()) tile->ShowUndiscoveredTileSprite();
}

// The flags are rebuilt first, so that the tiles are shown after the locks match the board.
void BattleStateMachine::RedrawLocksOnUndiscoveredTiles() {
    UpdateLockedUndiscoveredTiles();
    ShowUndiscoveredTiles();
}

// Ignores locks: bombs and other items open their neighbours whatever threatens them.
void BattleStateMachine::OpenUndiscoveredTileAtThisCoordinate(int32_t column, int32_t row) {
    BattleData* data = BattleData::Instance();
    if (!data) return;
    // An empty tile or an item of another type is left alone, so callers need not check what lies
    // there.
    Item* item = data->GetItemAtThisCoordinate(column, row);
    if (item && item->thisItemType == ItemType::UndiscoveredTile) item->ClickOnThisItem();
}

// Diagonal neighbours do not lock. For a tile on the edge this asks about places off the board,
// such as column -1, and relies on the lookup to find no object there.
bool BattleStateMachine::ThisCoordinatesHaveAtLeastOneEnemyNeighbor(int32_t column, int32_t row) const {
    return ThisCoordinateContainsEnemyItem(column + 1, row) || ThisCoordinateContainsEnemyItem(column, row + 1) ||
           ThisCoordinateContainsEnemyItem(column - 1, row) || ThisCoordinateContainsEnemyItem(column, row - 1);
}

// The object must carry both an Item and an EnemyItem component to count; without battle data
// nothing does.
bool BattleStateMachine::ThisCoordinateContainsEnemyItem(int32_t column, int32_t row) const {
    BattleData* data = BattleData::Instance();
    if (!data) return false;
    SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
    return object && object->GetComponent<Item>() && object->GetComponent<EnemyItem>();
}
