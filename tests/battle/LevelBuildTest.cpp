/*
 * Builds whole levels from seeded random draws and inspects the finished board. Switching the menu
 * to the battle screen starts the build, and Idle lets it run until the battle waits for the
 * player, so the tile checks come after that. One test interrupts a turn and rebuilds over it, and
 * the last reads the level number shown on the screen.
 */
#include <gtest/gtest.h>

#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/LevelCreator.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/Monsters.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

namespace {
// An empty tile or a coordinate off the board answers false, which lets the check below ask for
// column - 1 and row - 1 at the board's edge.
bool IsMonster(BattleData* data, int column, int row) {
    SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
    return object && object->GetComponent<EnemyItem>();
}

// The opening walk visits columns 0 to 4, rows 0 to 5 inside each, and leaves a tile closed only
// when a monster opened earlier in the walk (to its left or below it) locks it.
TEST(LevelBuild, ClosedTilesOnlyWhereAnEarlierMonsterLocksThem) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        SimGame game;
        // Seeding comes before Start so that the draws of the start and of the build both follow
        // from the seed, and a failing seed can be run again.
        Random::Seed(seed);
        game.Start();
        // The remainder runs through levels 0 to 4: seed 1 builds level 1 and seed 5 builds level
        // 0, so 25 seeds build each of the five levels five times.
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
                // A closed tile at (2, 3) needs a monster at (1, 3) or (2, 2). One at (3, 3) or
                // (2, 4) opens later in the walk and does not explain it.
                EXPECT_TRUE(IsMonster(data, column - 1, row) || IsMonster(data, column, row - 1))
                    << "seed " << seed << " tile " << column << "," << row;
                EXPECT_TRUE(data->thisTileIsLockedByEnemyArray[column][row]);
            }
        EXPECT_EQ(items, 30);
        // The tiles alone would not show an item listed twice or left over from the build, since a
        // lookup answers with one item per tile. The length of the list does.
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
        // A seed that opens something else proves nothing here, so the next one gets a fresh game.
        // The first monster found settles the test, and running out of seeds is a failure, not a
        // silent pass.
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
    // References, not raw pointers, because they turn false once their object is destroyed and can
    // still be asked after the rebuild.
    std::vector<ObjectRef> old(data->listOfAllItemObjectsOnTheMap.begin(), data->listOfAllItemObjectsOnTheMap.end());
    BattleStateMachine::Instance()->ChangeBattleStateToThis(BattleState::MEGRING_ITEMS, "test");
    // Emptying the bottom of column 2 makes the items above it fall, so the rebuild arrives in the
    // middle of a movement.
    BattleStateMachine::Instance()->DestroyThisItemObject(data->GetItemObjectAtThisCoordinate(2, 0));
    game.Frames(2);  // items are falling now
    LevelCreator::Instance()->ClearLevelInstantlyAndCreateAndShowLevel(0);
    // Destroyed objects stay readable until the frame ends, so the old items can be checked only
    // after one frame.
    game.Frames(1);
    for (auto& ref : old) EXPECT_FALSE(ref) << "an old item survived the rebuild";
    EXPECT_EQ(data->listOfAllItemObjectsOnTheMap.size(), 30u);
    EXPECT_EQ(data->battleState, BattleState::CREATING_LEVEL);
    ASSERT_TRUE(game.Idle());
    // The interrupted turn must not carry on in the new battle, where it would be counted.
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
        // The last case is the largest int32_t, where adding one in 32 bits would overflow. The
        // leading space makes the comparison cover the whole number, so that 11 would not pass for
        // 1.
        const char* shown;
    } cases[] = {{0, " 1"}, {59, " 60"}, {2147483647, " 2147483648"}};
    for (const auto& c : cases) {
        LevelCreator::Instance()->ClearLevelInstantlyAndCreateAndShowLevel(c.level);
        const std::string text = BattleScreen::Instance()->levelText->text;
        // Without this a shorter text would make the subtraction below wrap around, and substr
        // would throw.
        ASSERT_GE(text.size(), std::string(c.shown).size()) << text;
        EXPECT_EQ(text.substr(text.size() - std::string(c.shown).size()), c.shown) << text;
    }
}
}  // namespace
