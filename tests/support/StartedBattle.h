#pragma once
// A headless game in its first battle, waiting for the player, with the character's health set
// so that tests do not depend on the character catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/BoardCells.h"
#include "app/sim/SimGame.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

struct StartedBattle : ::testing::Test {
    SimGame game;
    BattleData* data = nullptr;
    BattleStateMachine* machine = nullptr;

    void SetUp() override {
        game.Start();
        MenuManager::Instance()->chosenLevelID = 0;
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        data = BattleData::Instance();
        machine = BattleStateMachine::Instance();
        data->maxCharacterHealth = 30;
        data->SetCurrentCharacterHealth(30);
    }

    // Rows top first, as in scenario files.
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
