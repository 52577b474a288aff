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
#include "game/core/BattleState.h"
#include "game/core/BoardSize.h"
#include "game/core/Direction.h"
#include "game/core/ItemCurrentEffect.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"
#include "game/items/ItemBoard.h"

class Item;

// A [5, 7] grid indexed [column][row]; row 6 is never set.
using LockArray = std::array<std::array<bool, 7>, 5>;
using ItemTypeFieldArray = std::vector<std::vector<ItemType>>;

class BattleDataListener;

// The level's facts, the board list and the moves requested for later in the turn are the items'
// view of the record (ItemBoard), which this implements.
class BattleData final : public SingletonMono<BattleData>, public ItemBoard {
public:
    // Makes this what the achievements below ask of the board (a monster left on it);
    // done when the scene is built (InstallGameServices).
    static void InstallAsBoardOfTheAchievements();
    // Makes this the board the items act on (ItemBoard::Find); done there too.
    static void InstallAsItemBoard();

    BattleState battleState = BattleState::CREATING_LEVEL;
    int32_t maxCharacterHealth = 0;
    LockArray thisTileIsLockedByEnemyArray{};
    int32_t roomWidth = 5;
    int32_t roomHeight = 7;
    int32_t characterLevel = 0;
    int32_t numberOfTurnsSinceBattleStart = 0;
    int32_t delayedColumnPressed = 0;
    int32_t delayedRowPressed = 0;
    float delayedPressTimer = 0;
    bool delayedCoordinatesAreWaiting = false;
    int32_t numberOfTimesCurrentStatusHasBeenApplied = 0;
    // Set once the battle's score has gone to the gold and the high scores, so that no second
    // panel pays it out again; a new battle clears it.
    bool battleWasSettled = false;

    void NullifyBattleData();

    // The views of the health and the score, set when the scene is built; none in a scene
    // without a battle screen.
    static void SetListener(BattleDataListener* listener);

    int32_t CurrentCharacterHealth() const override { return currentCharacterHealth; }
    void SetCurrentCharacterHealth(int32_t value) override;
    int32_t GameScore() const override { return gameScore; }
    void SetGameScore(int32_t value) override;
    ItemCurrentEffect CharacterCurrentEffect() const { return characterCurrentEffect; }
    void SetCharacterCurrentEffect(ItemCurrentEffect effect) override;
    SceneObject* CharacterWeaponObject() const override { return characterWeaponObject.get(); }
    void SetCharacterWeaponObject(SceneObject* weapon) override { characterWeaponObject = ObjectRef(weapon); }

    // The board's lookups and changes: see ItemBoard.
    SceneObject* GetItemObjectAtThisCoordinate(int32_t column, int32_t row) const override;
    bool ThisTileIsLocked(int32_t column, int32_t row) const override;
    Item* GetItemAtThisCoordinate(int32_t column, int32_t row) const override;
    ItemTypeFieldArray GetItemTypeFieldArray() const;
    static Direction GetOppositeDirection(Direction direction);
    static Vector2 ConvertDirectionToVector2(Direction direction);

    void AddItemObjectToTheMapList(SceneObject* object, int32_t column, int32_t row) override;
    void PlaceThisItemAtThisCoordinate(Item& item, int32_t column, int32_t row) override;
    void RemoveItemObjectFromTheMapList(SceneObject* object) override;

    // Visits every tile in the walk's order with the item object found there at that moment
    // (null on an empty tile), so a visit that moves, adds or removes items is seen by the
    // tiles after it. A visit may answer BoardWalkStep::Stop.
    template <class Visit>
    void ForEveryTile(BoardWalk walk, Visit visit) const {
        BoardSize::ForEveryTile(walk, [&](int32_t column, int32_t row) {
            return visit(GetItemObjectAtThisCoordinate(column, row), column, row);
        });
    }

protected:
    void Awake() override { roomWidth = 5; roomHeight = 7; }

private:
    // The board's grid: for each tile, the list's objects standing on it, in list order. One at
    // most, except for the moment an item moves onto a tile that another has not left yet; the
    // lookup then answers with the one the list names first, as a scan of the list would.
    using Claimants = std::vector<ObjectRef>;
    std::array<std::array<Claimants, BoardSize::rows>, BoardSize::columns> grid_;
    // Listed objects that stand off the board, in list order (a weapon made off the board before
    // it is hung on the character).
    Claimants offTheBoard_;
    // Listed objects without an item component. While one is listed, lookups scan the list
    // itself, which reports such an object each time it meets it.
    Claimants withoutItem_;

    Claimants& ClaimantsAt(int32_t column, int32_t row);
    // The tile's claimants taken again from the list, in its order.
    void ReadClaimantsFromTheList(int32_t column, int32_t row);
    // The object's entries leave (or join) the claimants of the tile its item stands on.
    void LeaveTheGrid(SceneObject* object, const Item& item);
    void JoinTheGrid(SceneObject* object, const Item& item);
    // The first object of the list on the tile, found by walking the list; it can tell of objects
    // without an item on the way, as the game's lookups always have.
    SceneObject* ScanTheListAt(int32_t column, int32_t row, bool reportObjectsWithoutItem) const;
    void ForgetTheGrid();
    int32_t currentCharacterHealth = 0;
    ObjectRef characterWeaponObject;
    int32_t gameScore = 0;
    ItemCurrentEffect characterCurrentEffect = ItemCurrentEffect::NoEffect;
    static BattleDataListener* listener;
};
