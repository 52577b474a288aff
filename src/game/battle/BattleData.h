#pragma once
// Everything about the battle in progress: state, board list, character values, score, level,
// turn count, the delayed tap and the moves requested for later in the turn. The property
// setters keep the battle screen's texts and the character's animations in step.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/battle/ItemsSwapPendingData.h"
#include "game/battle/RowOrColumnPendingData.h"
#include "game/core/BattleState.h"
#include "game/core/Direction.h"
#include "game/core/ItemCurrentEffect.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"

class Item;

// A [5, 7] grid indexed [column][row]; row 6 is never set.
using LockArray = std::array<std::array<bool, 7>, 5>;
using ItemTypeFieldArray = std::vector<std::vector<ItemType>>;

class BattleDataListener;

class BattleData : public SingletonMono<BattleData> {
public:
    // Makes this what the achievements below ask of the board (a monster left on it);
    // done when the scene is built (InstallGameServices).
    static void InstallAsBoardOfTheAchievements();

    BattleState battleState = BattleState::CREATING_LEVEL;
    int32_t maxCharacterHealth = 0;
    std::vector<ObjectRef> listOfAllItemObjectsOnTheMap;
    LockArray thisTileIsLockedByEnemyArray{};
    int32_t roomWidth = 5;
    int32_t roomHeight = 7;
    int32_t currentLevelID = 0;
    int32_t characterID = 0;
    int32_t characterLevel = 0;
    int32_t currentDifficulty = 0;
    int32_t numberOfTurnsSinceBattleStart = 0;
    int32_t numberOfTurnsThatBluePotionShouldWork = 3;
    int32_t delayedColumnPressed = 0;
    int32_t delayedRowPressed = 0;
    float delayedPressTimer = 0;
    bool delayedCoordinatesAreWaiting = false;
    int32_t numberOfTimesCurrentStatusHasBeenApplied = 0;
    std::vector<ItemsSwapPendingData> listOfItemsSwapPendingData;
    std::optional<RowOrColumnPendingData> rowOrColumnPendingData;
    // Set once the battle's score has gone to the gold and the high scores, so that no second
    // panel pays it out again; a new battle clears it.
    bool battleWasSettled = false;

    void NullifyBattleData();

    // The views of the health and the score, set when the scene is built; none in a scene
    // without a battle screen.
    static void SetListener(BattleDataListener* listener);

    int32_t CurrentCharacterHealth() const { return currentCharacterHealth; }
    void SetCurrentCharacterHealth(int32_t value);
    int32_t GameScore() const { return gameScore; }
    void SetGameScore(int32_t value);
    ItemCurrentEffect CharacterCurrentEffect() const { return characterCurrentEffect; }
    void SetCharacterCurrentEffect(ItemCurrentEffect effect);
    SceneObject* CharacterWeaponObject() const { return characterWeaponObject.get(); }
    void SetCharacterWeaponObject(SceneObject* weapon) { characterWeaponObject = ObjectRef(weapon); }

    SceneObject* GetItemObjectAtThisCoordinate(int32_t column, int32_t row) const;
    // The lock array at a tile; false for any tile outside it.
    bool ThisTileIsLocked(int32_t column, int32_t row) const;
    // The item component at a tile, or null.
    Item* GetItemAtThisCoordinate(int32_t column, int32_t row) const;
    ItemTypeFieldArray GetItemTypeFieldArray() const;
    static Direction GetOppositeDirection(Direction direction);
    static Vector2 ConvertDirectionToVector2(Direction direction);
    // Drops list entries whose objects are gone (the level teardown destroys them directly). A
    // reading in progress sees the tile as the list now has it.
    void RemoveItemObjectFromTheMapList(SceneObject* object);

    // While one is held, coordinate lookups on and around the board answer from one pass over the
    // item list made when it began, as the list would: for loops that only read the board, which
    // otherwise walk the whole list for every tile and neighbour they look at. A loop that also
    // moves items calls Refresh() after each move; items added to or removed from the list
    // meanwhile are seen at once (see NoteItemAppended and RemoveItemObjectFromTheMapList). Builds with assertions check every answer against
    // the list.
    class BoardReading {
    public:
        explicit BoardReading(BattleData* data);
        ~BoardReading();
        BoardReading(const BoardReading&) = delete;
        BoardReading& operator=(const BoardReading&) = delete;
        // Reads the board again, for the reading and any reading around it: after an item moved,
        // left the list or acted in a way that may have changed the board.
        void Refresh();

    private:
        BattleData* data_;
    };
    // An item object just appended to the list at its tile. A reading in progress answers with it
    // where the tile was empty, as the list would; an item already there still comes first.
    void NoteItemAppended(SceneObject* object, int32_t column, int32_t row);

protected:
    void Awake() override { roomWidth = 5; roomHeight = 7; }

private:
    // The board and its rim (columns -1..5, rows -1..6) as a BoardReading saw it.
    static constexpr int32_t kReadColumns = 7, kReadRows = 8;
    SceneObject* readGrid_[kReadColumns][kReadRows] = {};
    int readings_ = 0;
    bool gridRead_ = false;
    void ReadGrid();
    // The first object in list order at a tile, as a lookup without a reading finds it (quietly).
    SceneObject* FirstInListAt(int32_t column, int32_t row) const;
    int32_t currentCharacterHealth = 0;
    ObjectRef characterWeaponObject;
    int32_t gameScore = 0;
    ItemCurrentEffect characterCurrentEffect = ItemCurrentEffect::NoEffect;
    static BattleDataListener* listener;
};
