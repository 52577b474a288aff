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
#include "game/core/SingletonMono.h"
#include "game/items/ItemType.h"

class Item;

// A [5, 7] grid indexed [column][row]; row 6 is never set.
using LockArray = std::array<std::array<bool, 7>, 5>;
using ItemTypeFieldArray = std::vector<std::vector<ItemType>>;

class BattleData : public SingletonMono<BattleData> {
public:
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
    // Drops list entries whose objects are gone (the level teardown destroys them directly).
    void RemoveItemObjectFromTheMapList(SceneObject* object);

protected:
    void Awake() override { roomWidth = 5; roomHeight = 7; }

private:
    int32_t currentCharacterHealth = 0;
    ObjectRef characterWeaponObject;
    int32_t gameScore = 0;
    ItemCurrentEffect characterCurrentEffect = ItemCurrentEffect::NoEffect;
};
