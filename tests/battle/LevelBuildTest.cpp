#include <gtest/gtest.h>

#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/LevelCreator.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/Monsters.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

namespace {
bool IsMonster(BattleData* data, int column, int row) {
    SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
    return object && object->GetComponent<EnemyItem>();
}

// The opening walk visits columns 0 to 4, rows 0 to 5 inside each, and leaves a tile closed only
// when a monster opened earlier in the walk (to its left or below it) locks it.
TEST(LevelBuild, ClosedTilesOnlyWhereAnEarlierMonsterLocksThem) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        SimGame game;
        Random::Seed(seed);
        game.Start();
        MenuManager::Instance()->chosenLevelID = static_cast<int32_t>(seed % 5);
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        BattleData* data = BattleData::Instance();
        int items = 0;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 6; ++row) {
                Item* item = data->GetItemAtThisCoordinate(column, row);
                ASSERT_NE(item, nullptr) << "seed " << seed;
                ++items;
                if (item->thisItemType != ItemType::UndiscoveredTile) continue;
                EXPECT_TRUE(IsMonster(data, column - 1, row) || IsMonster(data, column, row - 1))
                    << "seed " << seed << " tile " << column << "," << row;
                EXPECT_TRUE(data->thisTileIsLockedByEnemyArray[column][row]);
            }
        EXPECT_EQ(items, 30);
        EXPECT_EQ(data->listOfAllItemObjectsOnTheMap.size(), 30u);
        EXPECT_EQ(data->currentDifficulty, 0);
        EXPECT_EQ(data->battleState, BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING);
    }
}

TEST(LevelBuild, AMonsterAtTheFirstTileKeepsItsUpperAndRightNeighboursClosed) {
    // Draw until level 0's first opening is a monster, then check the two tiles it locks.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SimGame game;
        Random::Seed(seed);
        game.Start();
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        BattleData* data = BattleData::Instance();
        if (!IsMonster(data, 0, 0)) continue;
        EXPECT_EQ(data->GetItemAtThisCoordinate(0, 1)->thisItemType, ItemType::UndiscoveredTile);
        EXPECT_EQ(data->GetItemAtThisCoordinate(1, 0)->thisItemType, ItemType::UndiscoveredTile);
        return;
    }
    FAIL() << "no seed opened a monster first";
}

TEST(LevelBuild, RestartingMidTurnLeavesNothingOfTheOldBoard) {
    SimGame game;
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    BattleData* data = BattleData::Instance();
    std::vector<ObjectRef> old(data->listOfAllItemObjectsOnTheMap.begin(), data->listOfAllItemObjectsOnTheMap.end());
    BattleStateMachine::Instance()->ChangeBattleStateToThis(BattleState::MEGRING_ITEMS, "test");
    BattleStateMachine::Instance()->DestroyThisItemObject(data->GetItemObjectAtThisCoordinate(2, 0));
    game.Frames(2);  // items are falling now
    LevelCreator::Instance()->ClearLevelInstantlyAndCreateAndShowLevel(0);
    game.Frames(1);
    for (auto& ref : old) EXPECT_FALSE(ref) << "an old item survived the rebuild";
    EXPECT_EQ(data->listOfAllItemObjectsOnTheMap.size(), 30u);
    EXPECT_EQ(data->battleState, BattleState::CREATING_LEVEL);
    ASSERT_TRUE(game.Idle());
    EXPECT_EQ(data->numberOfTurnsSinceBattleStart, 0);
}

// Counted from 1 for the player, for any level number a caller passes, the largest included.
TEST(LevelBuild, TheLevelNumberShownCountsFromOne) {
    SimGame game;
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    const struct {
        int32_t level;
        const char* shown;
    } cases[] = {{0, " 1"}, {59, " 60"}, {2147483647, " 2147483648"}};
    for (const auto& c : cases) {
        LevelCreator::Instance()->ClearLevelInstantlyAndCreateAndShowLevel(c.level);
        const std::string text = BattleScreen::Instance()->levelText->text;
        ASSERT_GE(text.size(), std::string(c.shown).size()) << text;
        EXPECT_EQ(text.substr(text.size() - std::string(c.shown).size()), c.shown) << text;
    }
}
}  // namespace

// A board reading answers every lookup on the board, its rim and beyond as the item list does,
// the first item at a tile included when two share it; it ends with its scope.
TEST(LevelBuild, ABoardReadingAnswersAsTheItemList) {
    SimGame game;
    Random::Seed(4);
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    BattleData* data = BattleData::Instance();
    // Two items off the board's top, the second at the first's tile, and one far outside it.
    auto& list = data->listOfAllItemObjectsOnTheMap;
    ASSERT_GE(list.size(), 3u);
    Item* first = list[0]->GetComponent<Item>();
    Item* second = list[1]->GetComponent<Item>();
    Item* far = list[2]->GetComponent<Item>();
    first->column = 2, first->row = 6;
    second->column = 2, second->row = 6;
    far->column = 9, far->row = -4;
    auto lookups = [&] {
        std::vector<SceneObject*> found;
        for (int column = -3; column <= 10; ++column)
            for (int row = -5; row <= 9; ++row) found.push_back(data->GetItemObjectAtThisCoordinate(column, row));
        return found;
    };
    const std::vector<SceneObject*> scanned = lookups();
    {
        BattleData::BoardReading reading(data);
        {
            BattleData::BoardReading inner(data);
            EXPECT_EQ(lookups(), scanned);
        }
        EXPECT_EQ(lookups(), scanned);
        EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 6), list[0].get());
        EXPECT_EQ(data->GetItemObjectAtThisCoordinate(9, -4), list[2].get());
    }
    // Once it ends, a moved item is found where it now stands.
    first->column = 0, first->row = -1;
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, -1), list[0].get());
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 6), list[1].get());
}

// While a reading is held, the changes a walk makes in passing are seen as the list sees them:
// an item leaving the list (the next item at its tile answers), a new item made on an empty
// tile, and a moved item once the reading is read again.
TEST(LevelBuild, ABoardReadingFollowsItemsThatLeaveArriveAndMove) {
    SimGame game;
    Random::Seed(6);
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    BattleData* data = BattleData::Instance();
    auto& list = data->listOfAllItemObjectsOnTheMap;
    auto scanned = [&](int column, int row) -> SceneObject* {
        for (const auto& ref : list)
            if (Item* item = ref ? ref->GetComponent<Item>() : nullptr; item && item->column == column && item->row == row)
                return ref.get();
        return nullptr;
    };
    auto agrees = [&] {
        for (int column = -1; column <= 5; ++column)
            for (int row = -1; row <= 6; ++row)
                if (data->GetItemObjectAtThisCoordinate(column, row) != scanned(column, row)) return false;
        return true;
    };
    ASSERT_GE(list.size(), 2u);
    SceneObject* leaving = list[0].get();
    SceneObject* staying = list[1].get();
    Item* leavingItem = leaving->GetComponent<Item>();
    Item* stayingItem = staying->GetComponent<Item>();
    const int emptiedColumn = stayingItem->column, emptiedRow = stayingItem->row;

    BattleData::BoardReading reading(data);
    stayingItem->column = leavingItem->column, stayingItem->row = leavingItem->row;
    reading.Refresh();
    EXPECT_TRUE(agrees());
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(leavingItem->column, leavingItem->row), leaving);

    data->RemoveItemObjectFromTheMapList(leaving);
    Destroy(leaving);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(stayingItem->column, stayingItem->row), staying);
    EXPECT_TRUE(agrees());

    SceneObject* made = ItemCreator::Instance()->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(emptiedColumn, emptiedRow, ItemType::Coin);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(emptiedColumn, emptiedRow), made);
    EXPECT_TRUE(agrees());

    stayingItem->column = 2, stayingItem->row = 6;
    reading.Refresh();
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 6), staying);
    EXPECT_TRUE(agrees());
}
