/*
 * Rearranges a 5 by 6 battle board through the state machine's own move methods and checks where
 * each numbered item ends up. The fixture starts a battle and lays out items whose health is their
 * number, so an item keeps its identity wherever it goes. The tests then call shifts, pending
 * requests or falling directly and read the numbers back by coordinate. Tests that check a pause
 * set programExecutionTimer to 0 first, so what they read afterwards comes from the call under
 * test alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StartedBattle.h"
#include "app/sim/SimGame.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

namespace {
// A battle whose board is numbered: the coin at (c, r) is worth 10 c + r + 1, so every item can
// be told by its number after it moved.
struct BoardMoves : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        // Sword and potion numbers never form coin runs.
        std::vector<std::string> rows;
        // Board takes its rows from the top down, so row 5 is written first and row 0, the bottom
        // one, last.
        for (int row = 5; row >= 0; --row) {
            std::string line;
            // Side neighbours differ in type: (0, 0) is HealingPotion:1, while (0, 1) is Sword1:2
            // and (1, 0) is Sword1:11.
            for (int column = 0; column < 5; ++column)
                line += std::string((column + row) % 2 ? "Sword1:" : "HealingPotion:") + std::to_string(Number(column, row)) + " ";
            rows.push_back(line);
        }
        Board(rows);
    }
    // Distinct for each tile, from 1 at (0, 0) to 46 at (4, 5), so a number cannot be confused
    // with the -1 that At gives for an empty tile.
    static int Number(int column, int row) { return 10 * column + row + 1; }
    int At(int column, int row) {
        Item* item = data->GetItemAtThisCoordinate(column, row);
        return item ? item->Health() : -1;
    }
    void Settle() { game.Frames(30); }
};

TEST_F(BoardMoves, RowsShiftWithWrapAround) {
    machine->MoveThisRowRight(2);
    // The item pushed off the right edge, 43, re-enters at column 0, and the others move one
    // column on.
    EXPECT_EQ(At(0, 2), Number(4, 2));
    for (int column = 1; column < 5; ++column) EXPECT_EQ(At(column, 2), Number(column - 1, 2));
    for (int i = 0; i < 4; ++i) machine->MoveThisRowRight(2);
    for (int column = 0; column < 5; ++column) EXPECT_EQ(At(column, 2), Number(column, 2)) << "five shifts bring the row back";

    machine->MoveThisRowLeft(0);
    EXPECT_EQ(At(4, 0), Number(0, 0));
    EXPECT_EQ(At(0, 0), Number(1, 0));
    // At already sees the new columns before a frame has run; the scene position is only checked
    // after these frames.
    Settle();
    // The slid items arrive on their tiles.
    Vector3 expected = data->GetItemObjectAtThisCoordinate(0, 0)->localPosition;
    EXPECT_NEAR(expected.x, -2, 1e-4);
}

TEST_F(BoardMoves, ColumnsShiftWithWrapAround) {
    // Column 3 holds 31 to 36 from the bottom up. After the shift 36 is at row 0 and 35 at the
    // top; the shift down then restores the order.
    machine->MoveThisColumnUp(3);
    EXPECT_EQ(At(3, 0), Number(3, 5));
    EXPECT_EQ(At(3, 5), Number(3, 4));
    machine->MoveThisColumnDown(3);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(At(3, row), Number(3, row));
}

TEST_F(BoardMoves, AnEmptyWrappingTileJumpsNothing) {
    // The tile emptied here is the one about to wrap. The gap travels like an item, from column 4
    // to column 0, and 32 takes its place at column 4.
    machine->DestroyThisItemObject(data->GetItemObjectAtThisCoordinate(4, 1));
    machine->MoveThisRowRight(1);
    EXPECT_EQ(At(0, 1), -1);
    EXPECT_EQ(At(4, 1), Number(3, 1));
}

TEST_F(BoardMoves, OnlyTheLastShiftRequestRuns) {
    data->rowOrColumnPendingData = RowOrColumnPendingData(0, 3, Direction::RIGHT);
    // There is a single pending slot, so this assignment replaces the request to shift row 3,
    // which stays as it was.
    data->rowOrColumnPendingData = RowOrColumnPendingData(2, 0, Direction::UP);
    machine->programExecutionTimer = 0;
    machine->MovePendingRowOrColumnIfAny();
    EXPECT_FALSE(data->rowOrColumnPendingData);
    EXPECT_EQ(At(2, 0), Number(2, 5));
    EXPECT_EQ(At(0, 3), Number(0, 3));
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0.2f);
    // A request without a direction is only cleared.
    data->rowOrColumnPendingData = RowOrColumnPendingData(1, 1, Direction::NULL_);
    machine->programExecutionTimer = 0;
    machine->MovePendingRowOrColumnIfAny();
    EXPECT_FALSE(data->rowOrColumnPendingData);
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0);
}

TEST_F(BoardMoves, SwapsChainAndSkipItemsThatDied) {
    SceneObject* a = data->GetItemObjectAtThisCoordinate(0, 0);
    SceneObject* b = data->GetItemObjectAtThisCoordinate(1, 0);
    SceneObject* c = data->GetItemObjectAtThisCoordinate(2, 0);
    SceneObject* gone = data->GetItemObjectAtThisCoordinate(4, 4);
    data->listOfItemsSwapPendingData.emplace_back(a, b);
    data->listOfItemsSwapPendingData.emplace_back(gone, c);
    data->listOfItemsSwapPendingData.emplace_back(a, c);
    // Destroyed only after its swap was queued, so the list still holds a pair with a dead member.
    // That pair must be skipped without stopping the one after it, and c must stay put until then.
    machine->DestroyThisItemObject(gone);
    game.Frames(1);
    machine->programExecutionTimer = 0;
    machine->SwapPendingItemsIfThereAreAny();
    // a went to (1, 0), then swapped with c: a on (2, 0), c on (1, 0), b on (0, 0).
    EXPECT_EQ(At(0, 0), Number(1, 0));
    EXPECT_EQ(At(1, 0), Number(2, 0));
    EXPECT_EQ(At(2, 0), Number(0, 0));
    EXPECT_TRUE(data->listOfItemsSwapPendingData.empty());
    // Two swaps ran, yet the pause is 0.2, not 0.4: it is not added up per swap.
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0.2f);
}

TEST_F(BoardMoves, FallingPacksAColumnInOneMovementAndRefillsTheTop) {
    // Only rows 0 and 3 stay filled in column 2, holding 21 and 24. No frame is needed for the
    // other tiles to count as empty.
    for (int row : {1, 2, 4, 5}) machine->DestroyThisItemObject(data->GetItemObjectAtThisCoordinate(2, row));
    machine->programExecutionTimer = 0;
    machine->MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots();
    EXPECT_EQ(At(2, 0), Number(2, 0));
    // 24 drops two rows, from 3 to 1, within a single call, and the four free tiles above it, rows
    // 2 to 5, are filled with undiscovered tiles.
    EXPECT_EQ(At(2, 1), Number(2, 3));
    for (int row = 2; row < 6; ++row) EXPECT_EQ(data->GetItemAtThisCoordinate(2, row)->thisItemType, ItemType::UndiscoveredTile);
    EXPECT_TRUE(data->GetItemAtThisCoordinate(2, 1)->thisItemFellDown);
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0.25f);
    // Nothing to fall: refilling still runs and no pause is added.
    machine->programExecutionTimer = 0;
    machine->MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots();
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0);
}
}  // namespace
