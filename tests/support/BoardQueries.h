#pragma once
// What a rule's test asks of the board it laid out: rows are written top first, as in scenario
// files. Shared by the fixtures that build a whole game and those that build only a board.
#include <string>
#include <vector>

#include "app/sim/BoardCells.h"
#include "game/battle/BattleData.h"
#include "game/items/Item.h"

struct BoardQueries {
    BattleData* data = nullptr;

    void Board(const std::vector<std::string>& rowsTopFirst) { board_cells::ReplaceBoard(rowsTopFirst); }
    // Every tile closed, none locked.
    void ClosedBoard() { Board(std::vector<std::string>(6, ". . . . .")); }
    void Place(int column, int row, const std::string& cell) { board_cells::PlaceOne(column, row, cell); }

    SceneObject* At(int column, int row) const { return data->GetItemObjectAtThisCoordinate(column, row); }
    Item* ItemAt(int column, int row) const { return data->GetItemAtThisCoordinate(column, row); }
    ItemType TypeAt(int column, int row) const {
        Item* item = ItemAt(column, row);
        return item ? item->thisItemType : ItemType::Null;
    }
    int HealthAt(int column, int row) const {
        Item* item = ItemAt(column, row);
        return item ? item->Health() : -1;
    }
};
