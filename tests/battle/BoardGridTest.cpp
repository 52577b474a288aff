// The board's grid beside its list: items join, move and leave through BattleData, and every
// lookup answers as a walk of the list from its front would.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/battle/BattleData.h"
#include "game/core/BoardSize.h"
#include "game/items/Item.h"
#include "support/LogLines.h"

namespace {
struct BoardGrid : ::testing::Test, EngineFixture {
    BattleData* data = NewSceneObject("battle")->AddComponent<BattleData>();

    // A bare item object standing on a tile, at the end of the board list.
    SceneObject* Add(int32_t column, int32_t row) {
        SceneObject* object = NewSceneObject("item");
        object->AddComponent<Item>();
        data->AddItemObjectToTheMapList(object, column, row);
        return object;
    }
    void Move(SceneObject* object, int32_t column, int32_t row) {
        data->PlaceThisItemAtThisCoordinate(*object->GetComponent<Item>(), column, row);
    }
    SceneObject* At(int32_t column, int32_t row) const { return data->GetItemObjectAtThisCoordinate(column, row); }
    std::vector<SceneObject*> List() const {
        std::vector<SceneObject*> list;
        for (const ObjectRef& ref : data->listOfAllItemObjectsOnTheMap) list.push_back(ref.get());
        return list;
    }
};

TEST_F(BoardGrid, AnItemIsFoundWhereItWasPlacedMovedAndNoLongerOnceItLeaves) {
    SceneObject* sword = Add(1, 2);
    EXPECT_EQ(At(1, 2), sword);
    Item* item = sword->GetComponent<Item>();
    EXPECT_EQ(item->column, 1);
    EXPECT_EQ(item->row, 2);

    Move(sword, 3, 4);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(At(3, 4), sword);
    EXPECT_EQ(item->column, 3);
    EXPECT_EQ(item->row, 4);

    data->RemoveItemObjectFromTheMapList(sword);
    EXPECT_EQ(At(3, 4), nullptr);
    EXPECT_TRUE(List().empty());
    // Off the list its tile can still change (a held weapon keeps one) without touching the board.
    Move(sword, 0, 0);
    EXPECT_EQ(item->column, 0);
    EXPECT_EQ(At(0, 0), nullptr);
}

// While an item moves onto a tile that another has not left yet, the one the list names first
// answers, whichever came last; once either leaves, the other is found.
TEST_F(BoardGrid, TwoItemsOnOneTileAnswerInListOrder) {
    SceneObject* first = Add(0, 0);
    SceneObject* second = Add(1, 0);
    Move(second, 0, 0);
    EXPECT_EQ(At(0, 0), first);
    EXPECT_EQ(At(1, 0), nullptr);

    Move(first, 1, 0);
    EXPECT_EQ(At(0, 0), second);
    Move(first, 0, 0);
    EXPECT_EQ(At(0, 0), first) << "list order, not the order of arrival";

    data->RemoveItemObjectFromTheMapList(first);
    EXPECT_EQ(At(0, 0), second);
    // A weapon put back onto the tile of the one the character takes: the newcomer is appended, so
    // the leaving item answers until it has left.
    SceneObject* putBack = Add(0, 0);
    EXPECT_EQ(At(0, 0), second);
    data->RemoveItemObjectFromTheMapList(second);
    EXPECT_EQ(At(0, 0), putBack);
}

TEST_F(BoardGrid, CoordinatesOffTheBoardFindNothingUnlessAnItemReallyStandsThere) {
    for (int32_t column = 0; column < BoardSize::columns; ++column)
        for (int32_t row = 0; row < BoardSize::rows; ++row) Add(column, row);
    Log::Clear();
    for (auto [column, row] : std::vector<std::pair<int32_t, int32_t>>{{-1, 3}, {5, 0}, {2, 6}, {0, -1}, {-100, -100}, {9, 9}})
        EXPECT_EQ(At(column, row), nullptr) << column << ", " << row;
    EXPECT_TRUE(Log::Lines().empty());

    // An item made off the board (as a weapon is before the character takes it) is found there.
    SceneObject* above = Add(2, 6);
    SceneObject* alsoAbove = Add(2, 6);
    SceneObject* far = Add(-100, -100);
    EXPECT_EQ(At(2, 6), above);
    EXPECT_EQ(At(-100, -100), far);
    EXPECT_EQ(At(6, 2), nullptr);
    data->RemoveItemObjectFromTheMapList(above);
    EXPECT_EQ(At(2, 6), alsoAbove);
    Move(alsoAbove, 2, 5);
    EXPECT_EQ(At(2, 6), nullptr);
    EXPECT_EQ(At(2, 5), data->listOfAllItemObjectsOnTheMap[2 * BoardSize::rows + 5].get()) << "the tile's own item stays first";
}

TEST_F(BoardGrid, TheListKeepsTheOrderInWhichItemsJoined) {
    SceneObject* a = Add(0, 0);
    SceneObject* b = Add(1, 0);
    SceneObject* c = Add(2, 0);
    Move(a, 4, 5);  // moving changes nothing in the list
    EXPECT_EQ(List(), (std::vector<SceneObject*>{a, b, c}));
    data->RemoveItemObjectFromTheMapList(b);
    EXPECT_EQ(List(), (std::vector<SceneObject*>{a, c}));
    data->AddItemObjectToTheMapList(b, 1, 0);
    EXPECT_EQ(List(), (std::vector<SceneObject*>{a, c, b}));

    // Listed twice, an item has one tile for both entries, and stays found until both are gone.
    data->AddItemObjectToTheMapList(a, 3, 3);
    EXPECT_EQ(List(), (std::vector<SceneObject*>{a, c, b, a}));
    EXPECT_EQ(At(4, 5), nullptr);
    EXPECT_EQ(At(3, 3), a);
    data->RemoveItemObjectFromTheMapList(a);
    EXPECT_EQ(List(), (std::vector<SceneObject*>{c, b, a}));
    EXPECT_EQ(At(3, 3), a);
    data->RemoveItemObjectFromTheMapList(a);
    EXPECT_EQ(At(3, 3), nullptr);
}

// An item removed and destroyed stays readable until the frame ends, but the board no longer
// finds it; an object destroyed while still listed (the level teardown) is passed over once
// gone, and the list then drops its entry.
TEST_F(BoardGrid, DestroyedItemsAreNotFound) {
    SceneObject* removed = Add(2, 2);
    data->RemoveItemObjectFromTheMapList(removed);
    Destroy(removed);
    EXPECT_EQ(removed->GetComponent<Item>()->column, 2);
    EXPECT_EQ(At(2, 2), nullptr);
    SceneObject* replacement = Add(2, 2);
    EXPECT_EQ(At(2, 2), replacement);

    SceneObject* torn = Add(3, 3);
    Destroy(torn);
    EXPECT_EQ(At(3, 3), torn) << "readable until the frame ends";
    Frames(1);
    EXPECT_EQ(At(3, 3), nullptr);
    SceneObject* next = Add(3, 3);
    EXPECT_EQ(At(3, 3), next);
    data->RemoveItemObjectFromTheMapList(nullptr);
    EXPECT_EQ(List(), (std::vector<SceneObject*>{replacement, next}));
    EXPECT_EQ(At(3, 3), next);
}

// A listed object without an item is reported by every lookup that meets it on its way through
// the list, and the items after it are still found.
TEST_F(BoardGrid, AnObjectWithoutAnItemIsReportedByEveryLookup) {
    SceneObject* before = Add(0, 0);
    SceneObject* odd = NewSceneObject("odd");
    data->AddItemObjectToTheMapList(odd, 1, 1);
    SceneObject* after = Add(1, 1);
    Log::Clear();
    EXPECT_EQ(At(0, 0), before);
    EXPECT_EQ(At(1, 1), after);
    EXPECT_EQ(At(-1, 0), nullptr);
    EXPECT_EQ(CountLogLines("error! item object without item script"), 2);
    data->RemoveItemObjectFromTheMapList(odd);
    Log::Clear();
    EXPECT_EQ(At(1, 1), after);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(BoardGrid, ANewBattleStartsWithAnEmptyBoard) {
    SceneObject* left = Add(0, 0);
    data->NullifyBattleData();
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(At(0, 0), nullptr);
    // The old objects are the teardown's to destroy; if one comes back it is a newcomer.
    data->AddItemObjectToTheMapList(left, 4, 4);
    EXPECT_EQ(At(4, 4), left);
    EXPECT_EQ(At(0, 0), nullptr);
}

TEST_F(BoardGrid, TheWalksVisitEveryTileInTheirOrderAndSeeChangesMadeOnTheWay) {
    std::vector<std::pair<int32_t, int32_t>> byColumns, byRows;
    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int32_t c, int32_t r) { byColumns.emplace_back(c, r); });
    BoardSize::ForEveryTile(BoardWalk::RowByRow, [&](int32_t c, int32_t r) { byRows.emplace_back(c, r); });
    ASSERT_EQ(byColumns.size(), 30u);
    ASSERT_EQ(byRows.size(), 30u);
    EXPECT_EQ(byColumns[1], std::make_pair(0, 1));
    EXPECT_EQ(byColumns[6], std::make_pair(1, 0));
    EXPECT_EQ(byRows[1], std::make_pair(1, 0));
    EXPECT_EQ(byRows[5], std::make_pair(0, 1));
    EXPECT_EQ(byColumns.back(), std::make_pair(4, 5));
    EXPECT_EQ(byRows.back(), std::make_pair(4, 5));

    // A visit that moves the item ahead of the walk meets it again where it lands.
    SceneObject* mover = Add(0, 0);
    int meetings = 0;
    data->ForEveryTile(BoardWalk::RowByRow, [&](SceneObject* object, int32_t column, int32_t row) {
        if (object != mover) return;
        ++meetings;
        if (row == 0) Move(mover, column + 2, 1);
    });
    EXPECT_EQ(meetings, 2);

    int visited = 0;
    data->ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int32_t, int32_t) {
        ++visited;
        return object ? BoardWalkStep::Stop : BoardWalkStep::Continue;
    });
    EXPECT_EQ(visited, 2 * BoardSize::rows + 2) << "stops at the mover, at (2, 1)";
}
}  // namespace
