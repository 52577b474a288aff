/*
 * Drives a battle as a chain of states, where a step first names the next state and then does the
 * board work that goes with it. The work may raise two countdown timers, and the next step waits
 * until both have run out. A tap enters the chain at the interaction state; from there the board
 * falls, matches and takes its turn effects, going back to falling while gaps remain, before the
 * player is waited for again. The current state lives in BattleData, which the taps, the steps and
 * the delayed game-over routine share. State changes and waits are also kept in a small ring of
 * recent steps.
 */
#include "game/battle/BattleStateMachine.h"

#include <cstdio>
#include <limits>

#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleDifficulty.h"
#include "game/core/BattleScreen.h"
#include "game/core/CharacterID.h"
#include "game/core/MissingPart.h"
#include "game/items/Item.h"
#include "game/battle/BattlePowers.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"

namespace {
// Two decimals, so 0.3 becomes "0.30"; snprintf cuts a longer text to fit the buffer.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}
}  // namespace

// Takes the next slot of the ring: the 25th step (24 already written) lands on slot 0 again and
// overwrites the oldest. Only time, kind and label are set here, so a reused slot still holds the
// old step's states and seconds, and the caller must fill in those that its kind shows.
BattleStateMachine::Step& BattleStateMachine::RememberStep(StepKind kind, const StepLabel& label) {
    Step& step = recentSteps_[recentStepsWritten_ % kRecentSteps];
    ++recentStepsWritten_;
    step.time = Time::timeAsDouble();
    step.kind = kind;
    step.label = label;
    return step;
}

std::vector<std::string> BattleStateMachine::RecentSteps() const {
    std::vector<std::string> steps;
    // The count of written steps never wraps to the ring's size, only the slot index does. After
    // 30 steps this starts at 6 and reads slots 6 to 23, then 0 to 5. The comparison comes first
    // because the subtraction is unsigned and would wrap round with fewer than 24 steps.
    size_t first = recentStepsWritten_ > kRecentSteps ? recentStepsWritten_ - kRecentSteps : 0;
    for (size_t i = first; i < recentStepsWritten_; ++i) {
        const Step& step = recentSteps_[i % kRecentSteps];
        std::string text = Seconds(step.time) + " s: ";
        switch (step.kind) {
            case StepKind::StateChange:
                text += std::string(BattleStateName(step.from)) + " -> " + BattleStateName(step.to);
                break;
            case StepKind::Wait: text += "wait " + Seconds(step.seconds) + " s"; break;
            case StepKind::LongerWait: text += "wait " + Seconds(step.seconds) + " s more"; break;
            case StepKind::VisualsWait: text += "visuals wait " + Seconds(step.seconds) + " s"; break;
        }
        text += " (";
        text += step.label.Text();
        text += ")";
        steps.push_back(std::move(text));
    }
    return steps;
}

// Only records and stores the state: it checks no transition, runs no work and leaves the timers
// alone.
void BattleStateMachine::ChangeBattleStateToThis(BattleState newState, const StepLabel& label) {
    BattleData* data = battle.Data("BattleStateMachine::ChangeBattleStateToThis");
    if (!data) return;
    Step& step = RememberStep(StepKind::StateChange, label);
    // The old state has to be noted before it is overwritten below.
    step.from = data->battleState;
    step.to = newState;
    data->battleState = newState;
}

void BattleStateMachine::SetExecutionTimerForThisTimeIfItIsCurrentlyLess(float seconds, const StepLabel& label) {
    if (programExecutionTimer >= seconds) return;
    programExecutionTimer = seconds;
    RememberStep(StepKind::Wait, label).seconds = seconds;
}

// Adds to the wait that is left: 0.2 s left and 0.3 more make 0.5. A timer that ended at -0.01 is
// lifted to 0 first, or the new wait would lose that much.
void BattleStateMachine::IncreaseProgramStateTimerByThis(float seconds, const StepLabel& label) {
    if (programExecutionTimer < 0) programExecutionTimer = 0;
    programExecutionTimer += seconds;
    RememberStep(StepKind::LongerWait, label).seconds = seconds;
}

// Keeps the longest request, as the execution timer does, but separately. The two run side by
// side, so 0.2 s of execution and 0.5 s of visuals hold the next step for 0.5 s, not 0.7.
void BattleStateMachine::SetGraphicsTimerIfItIsCurrentlyLess(float seconds, const StepLabel& label) {
    if (programVisualsTimer >= seconds) return;
    programVisualsTimer = seconds;
    RememberStep(StepKind::VisualsWait, label).seconds = seconds;
}

namespace {
// A function rather than a pointer is installed, so no machine has to exist yet at that moment.
BattleTurn* FindBattleStateMachine() { return BattleStateMachine::Instance(); }
}  // namespace

void BattleStateMachine::InstallAsBattleTurn() { BattleTurn::SetFinder(&FindBattleStateMachine); }

// Timers end slightly below 0 and are not reset; a step runs at most once per frame.
// The two timers count down only while the battle screen is on.
bool BattleStateMachine::BattleScreenIsActive() const {
    const BattleScreen* screen = battle.screen.get();
    return screen && screen->gameObject()->activeInHierarchy();
}

void BattleStateMachine::ListClocks(FrameClocks& clocks) {
    if (!BattleScreenIsActive()) return;
    clocks.CountDownToZero(programExecutionTimer);
    clocks.CountDownToZero(programVisualsTimer);
}

void BattleStateMachine::Update() {
    if (!BattleScreenIsActive()) return;
    // Zero counts as run out, so a state whose work raised no timer is left again on the next
    // frame.
    if (programExecutionTimer <= 0 && programVisualsTimer <= 0) SwitchStateBasedOnPreviousState();
}

// States whose step does nothing: the machine waits in them for the player, a power or the panel.
static bool StepWaitsForSomethingElse(BattleState state) {
    // Keep this list in agreement with the cases of SwitchStateBasedOnPreviousState that only
    // break. A state listed here although its step does work would be reported as quiet while the
    // battle still moves on.
    switch (state) {
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING:
        case BattleState::ACTIVATING_POWER:
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING:
        case BattleState::SHOWING_GAME_OVER_PANEL:
        case BattleState::CHEKING_IT_AT_LEAST_ONE_ITEM_HAS_DIED_AFTER_STATUS_EFFECTS_AND_ITEM_LOGIC: return true;
        default: return false;
    }
}

// Quiet until the frame in which both timers have run out and the next step is taken.
bool BattleStateMachine::IsQuiet() const {
    BattleData* data = battle.Data("BattleStateMachine::IsQuiet");
    // Mirrors the conditions of Update. A hidden screen or missing data also counts as quiet,
    // since no step can change anything then.
    return !BattleScreenIsActive() || !data || StepWaitsForSomethingElse(data->battleState) || programExecutionTimer > 0 ||
           programVisualsTimer > 0;
}

// The stored state tells what was entered last, and its case decides what follows. The next state
// is set before the work, so that work which changes the state itself, such as a replayed tap, has
// the last word.
void BattleStateMachine::SwitchStateBasedOnPreviousState() {
    BattleData* data = battle.Data("BattleStateMachine::SwitchStateBasedOnPreviousState");
    if (!data) return;
    const char* label = "step";
    switch (data->battleState) {
        case BattleState::CREATING_LEVEL:
            ChangeBattleStateToThis(BattleState::ACTIVATING_DELAYED_COORDINATE_THAT_WAS_PRESSED_WHILE_THERE_WAS_SOME_OTHER_STATE, label);
            break;
        case BattleState::ACTIVATING_DELAYED_COORDINATE_THAT_WAS_PRESSED_WHILE_THERE_WAS_SOME_OTHER_STATE:
            // Must come before the replay: a replayed tap moves the state on to the interaction,
            // and setting the waiting state afterwards would lose that tap's turn.
            ChangeBattleStateToThis(BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING, label);
            TryToActivateDelayedCoordinate();
            break;
        case BattleState::MEGRING_ITEMS:
            ChangeBattleStateToThis(BattleState::MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS, label);
            MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots();
            break;
        case BattleState::INTERACTING_WITH_ITEM_AFTER_CLICK:
            ChangeBattleStateToThis(BattleState::CHEKING_IF_THE_CHARACTER_HAS_DIED_AFTER_INTERACTION, label);
            // Looked at only after the interaction's pause. At 0 health or less the state just set
            // is replaced by the game-over one, whose step does nothing, so the chain stops here
            // and only the routine goes on.
            if (data->CurrentCharacterHealth() <= 0) {
                ChangeBattleStateToThis(BattleState::SHOWING_GAME_OVER_PANEL, label);
                StartRoutine(ShowGameOverPanelAfterDelay(1.0f));
            }
            break;
        case BattleState::CKECKING_ITEMS_IN_A_ROW_AFTER_INTERACTION:
            ChangeBattleStateToThis(BattleState::MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS, label);
            MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots();
            break;
        case BattleState::CHEKING_IF_THE_CHARACTER_HAS_DIED_AFTER_INTERACTION:
            ChangeBattleStateToThis(BattleState::CKECKING_ITEMS_IN_A_ROW_AFTER_INTERACTION, label);
            TurnCoinsintoGems(GetArrayOfItemPositionsThatSHouldBeTurnedToGems());
            break;
        // The cases do not stand in running order. Falling leads to the damage for fallen enemies,
        // coins into gems, pending swaps and a pending shift, and only then to the turn effects.
        case BattleState::MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS:
            ChangeBattleStateToThis(BattleState::DEALING_DAMAGE_TO_ENEMIES_THAT_FELL_DOWN_IF_THE_CHARACTER_IS_WANDERER, label);
            DealDamageToEnemiesThatFellAndClearFallData();
            break;
        case BattleState::SWAPPING_PENDING_ITEMS:
            ChangeBattleStateToThis(BattleState::MOVING_PENDING_ROW_OR_COLUMN, label);
            MovePendingRowOrColumnIfAny();
            break;
        // Has no work of its own; it gives the shift's timers, if any were raised, time to run out
        // before the turn effects.
        case BattleState::MOVING_PENDING_ROW_OR_COLUMN:
            ChangeBattleStateToThis(BattleState::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN, label);
            break;
        case BattleState::DEALING_DAMAGE_TO_ENEMIES_THAT_FELL_DOWN_IF_THE_CHARACTER_IS_WANDERER:
            ChangeBattleStateToThis(BattleState::CKECKING_ITEMS_IN_A_ROW_AFTER_COMMON_MOVEMENT_DOWN, label);
            TurnCoinsintoGems(GetArrayOfItemPositionsThatSHouldBeTurnedToGems());
            break;
        case BattleState::CKECKING_ITEMS_IN_A_ROW_AFTER_COMMON_MOVEMENT_DOWN:
            ChangeBattleStateToThis(BattleState::SWAPPING_PENDING_ITEMS, label);
            SwapPendingItemsIfThereAreAny();
            break;
        case BattleState::PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN:
            ChangeBattleStateToThis(BattleState::EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN, label);
            break;
        case BattleState::EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN:
            ChangeBattleStateToThis(BattleState::EXECUTING_ITEMS_LOGIC_AFTER_NEW_TURN, label);
            // The count and the difficulty go first, so the item logic below already runs in the
            // new turn. The colours come last, to be worked out from what that logic leaves
            // behind.
            IncreasetotalNumberOfTurnsAndGameDifficulty();
            IncreaseItemsTurnCounters();
            ExecuteItemsLogicAfterTurn();
            ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
            break;
        case BattleState::EXECUTING_ITEMS_LOGIC_AFTER_NEW_TURN:
            ChangeBattleStateToThis(BattleState::REDRAWING_LOCKS_ON_THE_UNDISCOVERED_TILES_AFTER_MOVEMENT, label);
            UpdateLockedUndiscoveredTiles();
            ShowUndiscoveredTiles();
            break;
        case BattleState::REDRAWING_LOCKS_ON_THE_UNDISCOVERED_TILES_AFTER_MOVEMENT:
            ChangeBattleStateToThis(BattleState::CHEKING_IT_AT_LEAST_ONE_ITEM_HAS_DIED_AFTER_STATUS_EFFECTS_AND_ITEM_LOGIC, label);
            // The checking state set above is only passed through: both branches replace it within
            // this call, since the machine would stand still in it. With a gap on the board the
            // whole chain from falling onwards runs again, turn count included; it ends with a
            // pass that leaves no gap.
            if (TrueIfThereIsAtLeastOneEmptyItemOnAField()) {
                ChangeBattleStateToThis(BattleState::MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS, label);
                MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots();
            } else {
                // Goes by way of the delayed tap instead of straight to waiting, so a tap kept
                // during the turn gets its chance first.
                ChangeBattleStateToThis(BattleState::ACTIVATING_DELAYED_COORDINATE_THAT_WAS_PRESSED_WHILE_THERE_WAS_SOME_OTHER_STATE, label);
            }
            break;
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING:
        case BattleState::ACTIVATING_POWER:
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING:
        case BattleState::SHOWING_GAME_OVER_PANEL:
        case BattleState::CHEKING_IT_AT_LEAST_ONE_ITEM_HAS_DIED_AFTER_STATUS_EFFECTS_AND_ITEM_LOGIC:
            break;
    }
}

void BattleStateMachine::TryToActivateDelayedCoordinate() {
    BattleData* data = battle.Data("BattleStateMachine::TryToActivateDelayedCoordinate");
    if (!data || !data->delayedCoordinatesAreWaiting) return;
    // The tile was remembered, not the item, so the tap goes to whatever lies there now, which may
    // be another item after a fall. The tile may also have emptied or closed since, hence the
    // checks below.
    SceneObject* object = data->GetItemObjectAtThisCoordinate(data->delayedColumnPressed, data->delayedRowPressed);
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return;
    if (data->ThisTileIsLocked(item->column, item->row)) return;
    ActivateTappedItem(*item, 0.3f, "TryToActivateDelayedCoordinate");
}

void BattleStateMachine::ActivateTappedItem(Item& item, float pause, const StepLabel& label) {
    // Paid before the item acts, so the item meets the lowered health: 2 becomes 1, while 1 stays
    // 1.
    if (BattleData* data = battle.Data("BattleStateMachine::ActivateTappedItem"); data && data->characterID == CharacterID::Vampire && data->CurrentCharacterHealth() >= 2)
        data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() - 1);
    if (AchievementLogic* achievements = AchievementLogic::Instance()) {
        // Cleared before the click, so that whatever the item's action counts starts from 0.
        achievements->numberOfItemsMergedInARow = 0;
        achievements->numberOfEnemiesThatWereHitInOneStrike = 0;
    }
    item.ClickOnThisItem();
    // Set after the click, so it overrides a state the item's action may have set. The pause is
    // only a minimum; a longer wait started by the action stands.
    ChangeBattleStateToThis(BattleState::INTERACTING_WITH_ITEM_AFTER_CLICK, label);
    SetExecutionTimerForThisTimeIfItIsCurrentlyLess(pause, label);
    // The action may have changed what stands on the board, so the closed tiles are worked out
    // again after it.
    UpdateLockedUndiscoveredTiles();
    ShowUndiscoveredTiles();
}

void BattleStateMachine::TakeATapOnThisItemObject(SceneObject* tapped, int32_t column, int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::TakeATapOnThisItemObject");
    Item* item = tapped ? tapped->GetComponent<Item>() : nullptr;
    if (!data || !item) return;
    bool locked = data->ThisTileIsLocked(column, row);
    switch (data->battleState) {
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING:
            if (!locked) ActivateTappedItem(*item, 0.2f, "BattleInput/TryToActivateItem");
            break;
        case BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING:
            // The lock is deliberately not asked about here. With no powers installed the tap is
            // dropped.
            if (const BattlePowers* powers = BattlePowers::Installed()) powers->ClickOnAnItemWhenPowerIsPending(tapped);
            break;
        default:
            if (locked) return;
            // Only one tap is kept: a later one replaces the earlier and starts its waiting time
            // again from 0.
            data->delayedColumnPressed = column;
            data->delayedRowPressed = row;
            data->delayedPressTimer = 0;
            data->delayedCoordinatesAreWaiting = true;
            break;
    }
}

void BattleStateMachine::IncreasetotalNumberOfTurnsAndGameDifficulty() {
    BattleData* data = battle.Data("BattleStateMachine::IncreasetotalNumberOfTurnsAndGameDifficulty");
    if (!data) return;
    // The count stops at its largest value instead of wrapping round to a negative turn.
    if (data->numberOfTurnsSinceBattleStart < std::numeric_limits<int32_t>::max()) data->numberOfTurnsSinceBattleStart += 1;
    // Worked out from the count just raised, and still refreshed when the count has reached its
    // limit.
    data->currentDifficulty = BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(data->numberOfTurnsSinceBattleStart);
}

Routine BattleStateMachine::ShowGameOverPanelAfterDelay(float delay) {
    co_await WaitForSeconds(delay);
    // Fetched after the pause, not before it, since the battle's data may have changed while the
    // routine slept.
    BattleData* data = battle.Data("BattleStateMachine::ShowGameOverPanelAfterDelay");
    if (!data) co_return;
    // A battle rebuilt during the pause has no game over to show.
    if (data->battleState != BattleState::SHOWING_GAME_OVER_PANEL) co_return;
    // Settled before the panel is called, so a best score stored from there cannot affect it. The
    // score must be strictly higher: against a best of 500, 500 is no record and 501 is. A level
    // outside the list never gives one.
    bool newHighScore = false;
    if (GameData* gameData = GameData::Instance()) {
        int32_t level = data->currentLevelID;
        if (level >= 0 && level < static_cast<int32_t>(gameData->levelHighScore.size()))
            newHighScore = data->GameScore() > gameData->levelHighScore[level];
    }
    if (showGameOverPanel)
        showGameOverPanel(data->GameScore(), data->currentLevelID, newHighScore);
    else
        ReportMissingPartOnce("BattleStateMachine::ShowGameOverPanelAfterDelay", "game-over panel");
    if (gameOverPanelWasShown) gameOverPanelWasShown();
}
