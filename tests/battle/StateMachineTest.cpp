/*
 * Drives the battle's state machine frame by frame and checks the road of states that a turn
 * follows, the timers that hold it, and the ways a battle leaves that road. The current state
 * lives in the battle data and the two timers in the machine, and both timers must have run out
 * before the machine takes a step. Tests usually force a state with ChangeBattleStateToThis, let
 * frames pass and read where the machine has arrived. The closing tests check the curve that turns
 * a number of turns into a difficulty, which needs no running game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StartedBattle.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleDifficulty.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/screens/GameOverPanel.h"
#include "game/ui/MenuManager.h"

namespace {
using S = BattleState;

// A started game with a level built and waiting for the player.
struct Battle : StartedBattle {

    // A plain item on the tile, whatever the opening walk put there.
    void PutCoin(int column, int row) {
        // The old item has to go first: a lookup answers with the item listed earliest, so a coin
        // added beside it would stay hidden.
        if (SceneObject* old = data->GetItemObjectAtThisCoordinate(column, row)) machine->DestroyThisItemObject(old);
        ItemCreator::Instance()->CreateItemOfThisTypeAtThisPositionWithThisHealth(column, row, ItemType::Coin, 1);
        // The opening walk may have left the tile locked, and a tap on a locked tile is dropped.
        data->thisTileIsLockedByEnemyArray[column][row] = false;
    }

    // The states the machine passes through, one frame at a time, until it waits again.
    std::vector<S> StatesUntilWaiting(int limit = 100) {
        std::vector<S> seen;
        // The limit ends the loop when the machine never comes to rest, so such a test fails on
        // its comparison and does not hang.
        for (int i = 0; i < limit; ++i) {
            // The frame runs before the state is read, so the state a test starts from is not in
            // the list. A state held for several frames would appear once for each of them.
            game.Frames(1);
            seen.push_back(data->battleState);
            // Reaching the waiting state is not enough, since a pause may still be running in it.
            if (data->battleState == S::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING && machine->programExecutionTimer <= 0) break;
        }
        return seen;
    }
};

TEST_F(Battle, ABuiltLevelPassesTheDelayedTapStepIntoWaiting) {
    EXPECT_EQ(data->battleState, S::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING);
    // The opening ends on the last steps of the road without passing the step that counts a turn.
    EXPECT_EQ(data->numberOfTurnsSinceBattleStart, 0);
}

TEST_F(Battle, TheRoadOfATurnAfterAMergeTakesOneStepAFrame) {
    machine->ChangeBattleStateToThis(S::MEGRING_ITEMS, "test");
    auto seen = StatesUntilWaiting();
    // The board is full, so nothing has to fall and no step asks for a pause. Comparing the whole
    // list therefore proves both the order and the pace: a skipped, repeated or held state would
    // make it differ.
    std::vector<S> expected = {
        S::MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS,
        S::DEALING_DAMAGE_TO_ENEMIES_THAT_FELL_DOWN_IF_THE_CHARACTER_IS_WANDERER,
        S::CKECKING_ITEMS_IN_A_ROW_AFTER_COMMON_MOVEMENT_DOWN,
        S::SWAPPING_PENDING_ITEMS,
        S::MOVING_PENDING_ROW_OR_COLUMN,
        S::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN,
        S::EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN,
        S::EXECUTING_ITEMS_LOGIC_AFTER_NEW_TURN,
        S::REDRAWING_LOCKS_ON_THE_UNDISCOVERED_TILES_AFTER_MOVEMENT,
        S::ACTIVATING_DELAYED_COORDINATE_THAT_WAS_PRESSED_WHILE_THERE_WAS_SOME_OTHER_STATE,
        S::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING,
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(data->numberOfTurnsSinceBattleStart, 1);
}

TEST_F(Battle, AfterATapTheDeathCheckAndRubyStepsComeFirst) {
    machine->ChangeBattleStateToThis(S::INTERACTING_WITH_ITEM_AFTER_CLICK, "test");
    auto seen = StatesUntilWaiting();
    // The lines below index the first three states, so a shorter list must stop the test here.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], S::CHEKING_IF_THE_CHARACTER_HAS_DIED_AFTER_INTERACTION);
    EXPECT_EQ(seen[1], S::CKECKING_ITEMS_IN_A_ROW_AFTER_INTERACTION);
    EXPECT_EQ(seen[2], S::MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS);
    EXPECT_EQ(seen.back(), S::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING);
}

TEST_F(Battle, AStepWithoutAPauseIsFollowedNextFrame) {
    machine->ChangeBattleStateToThis(S::MOVING_PENDING_ROW_OR_COLUMN, "test");
    game.Frames(1);
    EXPECT_EQ(data->battleState, S::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN);
    // From 15 to 17 takes two frames.
    game.Frames(2);
    EXPECT_EQ(data->battleState, S::EXECUTING_ITEMS_LOGIC_AFTER_NEW_TURN);
}

TEST_F(Battle, PausesTakeTheLongestInsteadOfAdding) {
    struct Case {
        std::vector<float> pauses;
        float expected;
    };
    // The longer pause wins in either order: 0.2 then 0.3 and 0.3 then 0.2 both give 0.3, where
    // adding would give 0.5. With no request the timer stays at 0.
    for (const Case& c : {Case{{0.2f, 0.3f}, 0.3f}, Case{{0.3f, 0.2f}, 0.3f}, Case{{0.05f}, 0.05f}, Case{{}, 0}}) {
        // A pause left from the previous case would win over a shorter one in the next.
        machine->programExecutionTimer = 0;
        for (float pause : c.pauses) machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(pause, "test");
        EXPECT_FLOAT_EQ(machine->programExecutionTimer, c.expected);
    }
    machine->programVisualsTimer = 0.1f;
    machine->SetGraphicsTimerIfItIsCurrentlyLess(0.05f, "test");
    EXPECT_FLOAT_EQ(machine->programVisualsTimer, 0.1f);
    // Adding starts from 0 when the timer ran below it.
    machine->programExecutionTimer = -0.04f;
    // The 0.04 s overshoot is dropped before adding, so the result is 0.2 and not 0.16.
    machine->IncreaseProgramStateTimerByThis(0.2f, "test");
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0.2f);
}

// The state changes and the pauses that lengthened a wait are kept with who asked for them, the
// latest few only, for telling where a battle went astray.
TEST_F(Battle, TheMachineRemembersItsLatestStepsWithWhoAskedForThem) {
    // From zero, the request for 0.3 lengthens the wait and is recorded. The 0.2 that follows
    // changes nothing and must leave no trace.
    machine->programExecutionTimer = 0;
    machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.3f, "a long pause");
    machine->SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.2f, "a shorter pause");
    machine->ChangeBattleStateToThis(S::MEGRING_ITEMS, "a merge");
    std::vector<std::string> steps = machine->RecentSteps();
    ASSERT_GE(steps.size(), 2u);
    // The state change came after the pause, so the pause is the last step but one.
    EXPECT_NE(steps[steps.size() - 2].find("wait 0.30 s (a long pause)"), std::string::npos) << steps[steps.size() - 2];
    EXPECT_NE(steps.back().find("WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING -> MEGRING_ITEMS (a merge)"), std::string::npos)
        << steps.back();
    for (const std::string& step : steps) EXPECT_EQ(step.find("a shorter pause"), std::string::npos) << "it did not lengthen the wait";

    // A change to the state the machine is already in is recorded too, which makes it an easy way
    // to overfill the record.
    for (int i = 0; i < 100; ++i) machine->ChangeBattleStateToThis(S::MEGRING_ITEMS, "again " + std::to_string(i));
    steps = machine->RecentSteps();
    EXPECT_LE(steps.size(), 24u) << "only the latest are kept";
    EXPECT_NE(steps.back().find("(again 99)"), std::string::npos) << steps.back();
    // The record keeps 24 steps, so of the requests 0 to 99 the numbers 76 to 99 remain and 76
    // stands at the front.
    EXPECT_NE(steps.front().find("(again 76)"), std::string::npos) << "oldest first: " << steps.front();
    EXPECT_FALSE(Log::Contains("MEGRING_ITEMS")) << "the steps stay out of the log";
}

TEST_F(Battle, ATimerEndsBelowZeroAndStepsInTheSameFrame) {
    machine->ChangeBattleStateToThis(S::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN, "test");
    machine->programExecutionTimer = 0.25f;
    machine->programVisualsTimer = 0;
    // One frame longer than the pause: 0.25 - 0.3 leaves -0.05. The timer is not cut off at zero,
    // and the step follows in the frame that crosses it, not in the next.
    game.frameTime = 0.3f;
    game.Frames(1);
    EXPECT_NEAR(machine->programExecutionTimer, -0.05f, 1e-5);
    EXPECT_EQ(data->battleState, S::EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN);
}

TEST_F(Battle, EitherTimerHoldsTheMachine) {
    machine->ChangeBattleStateToThis(S::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN, "test");
    // The execution timer is not what holds the machine here. Three frames are too short to use up
    // 0.1 s, and the four after them finish it and let one step through.
    machine->programVisualsTimer = 0.1f;
    game.Frames(3);
    EXPECT_EQ(data->battleState, S::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN);
    game.Frames(4);
    EXPECT_EQ(data->battleState, S::EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN);
}

TEST_F(Battle, NothingStepsOrCountsDownWhileTheBattleScreenIsOff) {
    machine->ChangeBattleStateToThis(S::MEGRING_ITEMS, "test");
    machine->programExecutionTimer = 0.1f;
    NamesHolder::Instance()->battleScreen->SetActive(false);
    game.Frames(30);
    EXPECT_EQ(data->battleState, S::MEGRING_ITEMS);
    // The timer must still hold its full 0.1 after thirty frames, so a battle that is switched
    // back on resumes its pause where it stopped.
    EXPECT_FLOAT_EQ(machine->programExecutionTimer, 0.1f);
}

TEST_F(Battle, TheDelayedTapIsReplayedOnceTheMachinePassesItsStep) {
    // A coin makes the outcome of the tap known: it is replaced by another item. What the opening
    // walk put there might react differently.
    PutCoin(2, 2);
    Item* tapped = data->GetItemAtThisCoordinate(2, 2);
    ASSERT_NE(tapped, nullptr);
    data->delayedColumnPressed = 2;
    data->delayedRowPressed = 2;
    data->delayedCoordinatesAreWaiting = true;
    // The tapped item is destroyed during the test, and this reference can still be asked about it
    // afterwards.
    ObjectRef before(tapped->gameObject());
    machine->ChangeBattleStateToThis(S::ACTIVATING_DELAYED_COORDINATE_THAT_WAS_PRESSED_WHILE_THERE_WAS_SOME_OTHER_STATE, "test");
    game.Frames(1);
    EXPECT_EQ(data->battleState, S::INTERACTING_WITH_ITEM_AFTER_CLICK);
    // The replayed tap sets its own pause, so the machine does not run on before the interaction
    // has been seen.
    EXPECT_GE(machine->programExecutionTimer, 0.28f);
    // The replay does not clear the flag; the tap's own expiry does.
    EXPECT_TRUE(data->delayedCoordinatesAreWaiting);
    // The replaced item stays readable until its frame ends, so its reference is empty only after
    // this one.
    game.Frames(1);
    EXPECT_FALSE(before);  // the default tap replaced the item
}

TEST_F(Battle, ADelayedTapOnALockedTileIsDropped) {
    data->delayedColumnPressed = 1;
    data->delayedRowPressed = 1;
    data->delayedCoordinatesAreWaiting = true;
    data->thisTileIsLockedByEnemyArray[1][1] = true;
    // Called directly, with no frame passing. A tap that was accepted would have moved the state
    // to INTERACTING_WITH_ITEM_AFTER_CLICK, so an unchanged state shows that it was dropped.
    machine->TryToActivateDelayedCoordinate();
    EXPECT_EQ(data->battleState, S::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING);
}

TEST_F(Battle, TheVampirePaysOneHealthPerReplayedTapButNeverDies) {
    struct Case {
        int health;
        int after;
    };
    // The price is one health, but the last point is never taken: 5 becomes 4, 2 becomes 1, and 1
    // stays 1.
    for (const Case& c : {Case{5, 4}, Case{2, 1}, Case{1, 1}}) {
        data->characterID = 3;
        data->maxCharacterHealth = 10;
        data->SetCurrentCharacterHealth(c.health);
        // The tap of the round before replaced the coin, so each round lays a new one on an
        // unlocked tile.
        PutCoin(0, 0);
        data->delayedColumnPressed = 0;
        data->delayedRowPressed = 0;
        data->delayedCoordinatesAreWaiting = true;
        machine->TryToActivateDelayedCoordinate();
        EXPECT_EQ(data->CurrentCharacterHealth(), c.after) << "from " << c.health;
        game.Frames(1);  // let the replaced item go
        // The tap left the machine interacting, and the next round has to start from waiting like
        // the first.
        machine->ChangeBattleStateToThis(S::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING, "test");
    }
}

TEST_F(Battle, DeathAfterATapShowsTheGameOverPanelOneSecondLater) {
    // The high score equals the score set below, which tests the border: a new record needs a
    // higher score, not the same one.
    GameData::Instance()->levelHighScore[0] = 10;
    data->SetGameScore(10);
    data->SetCurrentCharacterHealth(0);
    machine->ChangeBattleStateToThis(S::INTERACTING_WITH_ITEM_AFTER_CLICK, "test");
    game.Frames(1);
    // With no health left, the first frame after the tap leads straight to the end and the rest of
    // the turn's road is skipped.
    EXPECT_EQ(data->battleState, S::SHOWING_GAME_OVER_PANEL);
    NamesHolder* names = NamesHolder::Instance();
    // The two waits enclose the delay: after 0.9 s the panel is still hidden, and after 1.1 s it
    // is shown.
    game.Wait(0.9f);
    EXPECT_FALSE(names->gameOverPanel->activeInHierarchy());
    game.Wait(0.2f);
    EXPECT_TRUE(names->gameOverPanel->activeInHierarchy());
    auto* panel = names->gameOverPanelHolder->GetComponent<GameOverPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasBeenShown);
    EXPECT_EQ(panel->shownScore, 10);
    EXPECT_FALSE(panel->shownAsNewHighScore);  // equal is not higher
    game.Frames(60);
    EXPECT_EQ(data->battleState, S::SHOWING_GAME_OVER_PANEL);  // final for the battle
}

// A battle whose scene gave it no game-over panel ends all the same and says what it lacks, once.
TEST_F(Battle, WithoutAGameOverPanelTheBattleEndsAndSaysSoOnce) {
    machine->showGameOverPanel = nullptr;
    Log::Clear();
    // The same machine ends two battles, so a message written per battle would be counted twice.
    for (int battle = 0; battle < 2; ++battle) {
        data->SetCurrentCharacterHealth(0);
        machine->ChangeBattleStateToThis(S::INTERACTING_WITH_ITEM_AFTER_CLICK, "test");
        game.Frames(1);
        // Longer than the one-second delay, so the moment when the panel would be shown has
        // passed.
        game.Wait(1.1f);
        EXPECT_EQ(data->battleState, S::SHOWING_GAME_OVER_PANEL);
    }
    EXPECT_FALSE(NamesHolder::Instance()->gameOverPanel->activeInHierarchy());
    int lines = 0;
    // The whole line is compared, so both the wording and the place named in it are fixed, and the
    // sum counts the exact matches.
    for (const std::string& line : Log::Lines())
        lines += line == "ERROR! BattleStateMachine::ShowGameOverPanelAfterDelay: the battle has no game-over panel";
    EXPECT_EQ(lines, 1);
}

TEST_F(Battle, ABoardWithAGapAfterTheTurnRunsTheRoadAgainAndCountsTwice) {
    // The road is entered at the step that counts the turn, so a single frame brings the count to
    // 1.
    machine->ChangeBattleStateToThis(S::EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN, "test");
    game.Frames(1);  // turn counted once
    EXPECT_EQ(data->numberOfTurnsSinceBattleStart, 1);
    // An item dies in the turn-end logic: the tile is empty when the locks step looks.
    SceneObject* victim = data->GetItemObjectAtThisCoordinate(4, 5);
    machine->DestroyThisItemObject(victim);
    // The road is walked almost twice with items falling in between, so the limit is higher than
    // usual.
    StatesUntilWaiting(200);
    EXPECT_EQ(data->numberOfTurnsSinceBattleStart, 2);
    EXPECT_FALSE(machine->TrueIfThereIsAtLeastOneEmptyItemOnAField());
}
}  // namespace

TEST(BattleDifficulty, FirstTurnOfEachDifficulty) {
    // The index is the difficulty and the value its first turn; entry 0 only fills the place, as
    // the loop starts at 1. Each border is checked from both sides: turn 61 gives difficulty 3 and
    // turn 60 still gives 2.
    const int firstTurn[] = {0, 13, 33, 61, 96, 138, 187, 243, 306, 375, 452};
    for (int difficulty = 1; difficulty <= 10; ++difficulty) {
        EXPECT_EQ(BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(firstTurn[difficulty]), difficulty);
        EXPECT_EQ(BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(firstTurn[difficulty] - 1), difficulty - 1);
    }
    EXPECT_EQ(BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(0), 0);
    EXPECT_EQ(BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(-5), 0);
    EXPECT_EQ(BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(500), 10);
    // The curve goes on past the table: difficulty 10 is not a ceiling, and 1000 turns give 15.
    EXPECT_EQ(BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(1000), 15);
}

TEST(BattleDifficulty, TheDiagnosticWritesTheCurve) {
    // The whole log is compared below, so a line left from earlier would fail the test. The values
    // agree with the first turns above: 50 lies between 33 and 61 and gives 2, and 200 lies
    // between 187 and 243 and gives 6.
    Log::Clear();
    BattleDifficulty::TestDifficultyFunction();
    std::vector<std::string> expected = {"Starting difficulty function test",
                                         "Difficulty for this number of steps (0) is 0",
                                         "Difficulty for this number of steps (1) is 0",
                                         "Difficulty for this number of steps (5) is 0",
                                         "Difficulty for this number of steps (10) is 0",
                                         "Difficulty for this number of steps (20) is 1",
                                         "Difficulty for this number of steps (50) is 2",
                                         "Difficulty for this number of steps (100) is 4",
                                         "Difficulty for this number of steps (200) is 6"};
    EXPECT_EQ(Log::Lines(), expected);
}
