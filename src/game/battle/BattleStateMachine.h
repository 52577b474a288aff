#pragma once
// Sequences a battle one step at a time on frame ticks, waiting on its execution and visuals
// timers between steps so that the board is seen after each step's animations. It also carries
// the board operations of the turn; their definitions are split by topic:
//   BattleStateMachine.cpp  stepping, timers, delayed tap, turn count, game over
//   Merging.cpp             merges, removal and replacement of item objects
//   Falling.cpp             falling, refilling, coins into rubies, swaps and shifts
//   TurnEffects.cpp         turn-end logic, status effects, character abilities, lightning, colours
//   Locks.cpp               closed tiles and their locks
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/battle/BattleContext.h"
#include "game/battle/StepLabel.h"
#include "game/core/BattleState.h"
#include "game/core/BoardSize.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"
#include "game/items/BattleTurn.h"

class BattleScreen;
class Item;
class Recipe;

// [column][row] over the board.
using BoardBoolGrid = std::array<std::array<bool, BoardSize::rows>, BoardSize::columns>;

class BattleStateMachine : public SingletonMono<BattleStateMachine>, public BattleTurn {
public:
    // Makes this the turn the items ask things of (BattleTurn); done when the scene is built
    // (InstallGameServices).
    static void InstallAsBattleTurn();

    float programExecutionTimer = 0;
    float programVisualsTimer = 0;
    // The battle's parts, handed over where the scene is built. The machine steps only while the
    // battle screen is on; without one it stands still.
    BattleContext battle;
    // What opens and shows the game-over panel (score, level, whether the score beats the level's
    // best); the scene sets it, so the battle knows nothing of the screens above it.
    std::function<void(int32_t score, int32_t levelID, bool isNewHighScore)> showGameOverPanel;
    // Called right after the game-over panel was shown (the check for an advertisement); the
    // scene sets it too.
    std::function<void()> gameOverPanelWasShown;

    // Stepping and timers. The label names who asks; state changes and pauses that lengthen a
    // wait are remembered with it (see RecentSteps).
    void ChangeBattleStateToThis(BattleState newState, const StepLabel& label);
    void SetExecutionTimerForThisTimeIfItIsCurrentlyLess(float seconds, const StepLabel& label);
    void IncreaseProgramStateTimerByThis(float seconds, const StepLabel& label);
    virtual void SetGraphicsTimerIfItIsCurrentlyLess(float seconds, const StepLabel& label);
    virtual void SwitchStateBasedOnPreviousState();
    void TryToActivateDelayedCoordinate();
    // A tap taken on an unlocked item, at once or replayed: the Vampire pays 1 health for it
    // (never its last), the merge streaks end, the item acts, and the tap's turn runs after at
    // least `pause`.
    void ActivateTappedItem(Item& item, float pause, const StepLabel& label);
    // What the player's gestures on the board ask of the battle. A short tap on the item object
    // at the tile: it acts at once while the battle waits, goes to a pending power, or waits
    // as the delayed tap while the battle is busy; a locked tile takes no tap but a power's.
    void TakeATapOnThisItemObject(SceneObject* tapped, int32_t column, int32_t row);
    // A drag of an item onto the tile next to it: a merge by recipe, a ruby, a weapon with tools
    // or a weapon on a monster, whichever fits first; refused with a shake and a sound where none
    // fits. Only while the battle waits for the player, and never with a closed tile.
    void TakeADragOfThisItemObjectOntoThisCoordinate(SceneObject* dragged, int32_t column, int32_t row);
    void IncreasetotalNumberOfTurnsAndGameDifficulty();
    Routine ShowGameOverPanelAfterDelay(float delay);

    // Merging, removal and replacement.
    void MergeTwoItems(Item* item1, Item* item2, const Recipe* recipe);
    void MergeTwoItemsIfAtLeastOneOfThemIsRubie(Item* item1, Item* item2);
    void MergeWeaponAndTools(Item* item1, Item* item2);
    void MergeWeaponWithMonster(SceneObject* object1, SceneObject* object2);
    SceneObject* ReplaceThisItemObjectWithThisObjectTypeAndHealth(SceneObject* itemObject, ItemType type, int32_t health) override;
    void ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(SceneObject* itemObject, ItemType type) override;
    void DestroyThisItemObject(SceneObject* itemObject) override;
    bool IsThisItemObjectGold(SceneObject* itemObject) const;

    // Falling, refilling and shifts.
    void MoveItemsDownAndCreateNewItemsIfThereAreEmptySlots();
    bool MoveItemsDownifThereAreEmptySlots();
    bool TryToMoveThisItemObjectAllTheWayDown(SceneObject* itemObject, int32_t column, int32_t row);
    void CheckIfCanMoveDown(int32_t column, int32_t& targetRow);
    void CreateNewUndiscoveredTilesOnTheEmptySpots();
    bool TrueIfThereIsAtLeastOneEmptyItemOnAField() const;
    void CheckItemsInARow();
    BoardBoolGrid GetArrayOfItemPositionsThatSHouldBeTurnedToGems() const;
    void TurnCoinsintoGems(const BoardBoolGrid& marked);
    void SwapPendingItemsIfThereAreAny();
    void MoveThisItemAtThisCoordinateAndShowScaleAppearAnimation(SceneObject* itemObject, int32_t column, int32_t row);
    void MovePendingRowOrColumnIfAny();
    void MoveThisRowRight(int32_t row);
    void MoveThisRowLeft(int32_t row);
    void MoveThisColumnDown(int32_t column);
    void MoveThisColumnUp(int32_t column);

    // Turn-end effects and character abilities.
    void IncreaseItemsTurnCounters();
    void ExecuteItemsLogicAfterTurn();
    void ExecuteItemsStatusEffectsAfterMerge(SceneObject* createdByTheMerge);
    void ExecuteCharacterStatusEffect();
    void DealDamageToSeveralEnemiesInARowIfCharacterIsCat();
    std::vector<SceneObject*> GetListOfEnemiesInARow();
    void BurnEnemiesInASameRowAfterMergeIfItIsMage(int32_t column, int32_t row);
    void DealDamageToEnemiesThatFellAndClearFallData();
    std::vector<SceneObject*> GetListOfEnemiesThatFell();
    void ClearFallDataFromItems();
    // `alreadyStruck` grows by the monsters this ring strikes.
    void SpreadTheLightning(std::vector<ObjectRef>& alreadyStruck, int32_t attackValue) override;
    void ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();

    // Closed tiles and locks.
    void UpdateLockedUndiscoveredTiles();
    void ShowUndiscoveredTiles();
    void RedrawLocksOnUndiscoveredTiles();
    void OpenUndiscoveredTileAtThisCoordinate(int32_t column, int32_t row) override;
    bool ThisCoordinatesHaveAtLeastOneEnemyNeighbor(int32_t column, int32_t row) const;
    bool ThisCoordinateContainsEnemyItem(int32_t column, int32_t row) const override;

    // The latest state changes and lengthened pauses with their labels and game times, oldest
    // first, for telling where a battle went astray (the scenario runner shows them with a
    // failed expectation). Only the last few are kept, so a long battle costs nothing more.
    std::vector<std::string> RecentSteps() const;
    bool IsQuiet() const override;

protected:
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;
    // Starts a 0.2 s slide of an item object to its tile on this component.
    void SlideToTile(SceneObject* itemObject, int32_t column, int32_t row);
    void SlideAlongTheLine(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow);

private:
    bool BattleScreenIsActive() const;
    // A remembered step as its facts; RecentSteps() puts them into words only when asked, since
    // the machine takes steps far more often than anyone reads them.
    enum class StepKind : uint8_t { StateChange, Wait, LongerWait, VisualsWait };
    struct Step {
        double time = 0;
        StepKind kind = StepKind::StateChange;
        BattleState from{}, to{};
        float seconds = 0;
        StepLabel label{""};
    };
    static constexpr size_t kRecentSteps = 24;
    std::array<Step, kRecentSteps> recentSteps_;
    size_t recentStepsWritten_ = 0;
    Step& RememberStep(StepKind kind, const StepLabel& label);
};
