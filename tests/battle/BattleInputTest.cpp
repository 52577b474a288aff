/*
 * Simulates presses, moves and releases on a started battle and checks their effect on the board,
 * the item description and the battle state. Swipe classification is tested first by itself, as a
 * plain function of a vector and a length. The other tests share a fixture with two items side by
 * side, and send their input through the game object in the order of a real touch: press, then
 * wait or move, then release.
 */
#include <gtest/gtest.h>

#include "support/StartedBattle.h"
#include "app/sim/SimGame.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/NamesHolder.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SwipeControl.h"

namespace {
TEST(SwipeControlTest, ClassifiesByTheLongerAxis) {
    struct Case {
        Vector2 vector;
        Direction direction;
    };
    // The limit is 0.09 * 1080 = 97.2, so 90 is too short. The vector (100, 100) is long enough,
    // but neither axis is the longer one, so it has no direction either.
    const Case cases[] = {
        {{0, 200}, Direction::UP},     {{0, -200}, Direction::DOWN}, {{150, 20}, Direction::RIGHT},
        {{-150, 20}, Direction::LEFT}, {{100, 100}, Direction::NULL_}, {{0, 90}, Direction::NULL_},  // below 0.09 of 1080
    };
    for (const Case& c : cases) EXPECT_EQ(SwipeControl::ClassifySwipe(c.vector, 1080), c.direction) << c.vector.x << "," << c.vector.y;
}

struct Input : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        // The last string is the row at y = 0, which puts Sword1 at (0, 0) and Coin at (1, 0).
        Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "Sword1:2 Coin:3 . . ."});
    }
};

TEST_F(Input, ALongPressOpensTheDescriptionAndTheReleaseDoesNothing) {
    Vector2 centre = game.BoardToScreen(0.5f, 0.5f);
    game.Press(centre);
    game.Wait(1.3f);
    SceneObject* panel = NamesHolder::Instance()->itemInfoPanel;
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->GetComponent<ItemInfoPanel>()->shownItemType, ItemType::Sword1);
    game.Release(centre);
    // The battle still waits for input, so the release was not taken as a move.
    EXPECT_EQ(data->battleState, BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING);
}

TEST_F(Input, ThePressedPictureFollowsTheFingerAtMostEightTenths) {
    SceneObject* sword = data->GetItemObjectAtThisCoordinate(0, 0);
    SceneObject* picture = sword->GetComponent<ItemNamesHolder>()->spriteHolderForShiftAnimation;
    game.Press(game.BoardToScreen(0.5f, 0.5f));
    game.Move(game.BoardToScreen(0.5f, 3.5f));
    // Three tiles up is 1.8 world units; the picture stops at 0.8, drawn in front of the board.
    EXPECT_NEAR(picture->localPosition.y, 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(picture->localPosition.z, -10);
    game.Release(game.BoardToScreen(0.5f, 3.5f));
    // The release puts the picture back on its item, whose own position was not what the drag
    // moved.
    EXPECT_EQ(picture->localPosition, Vector3(0, 0, 0));
    EXPECT_EQ(data->battleState, BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING)
        << "the drag up finds only a closed tile: nothing happens";
}

TEST_F(Input, ADragWhileBusyIsLost) {
    BattleStateMachine::Instance()->ChangeBattleStateToThis(BattleState::MOVING_PENDING_ROW_OR_COLUMN, "test");
    BattleStateMachine::Instance()->programExecutionTimer = 5;
    Vector2 from = game.BoardToScreen(0.5f, 0.5f), to = game.BoardToScreen(1.5f, 0.5f);
    game.Press(from);
    game.Move(to);
    game.Release(to);
    EXPECT_EQ(data->GetItemAtThisCoordinate(1, 0)->thisItemType, ItemType::Coin);
    // Together with the Coin still at (1, 0), this shows that the drag was neither carried out nor
    // kept for later.
    EXPECT_FALSE(data->delayedCoordinatesAreWaiting);
}
}  // namespace
