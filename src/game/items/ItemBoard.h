#pragma once
// The battle record as the items see it: the board's lookups and changes, the character's health,
// effect and held weapon, the score, the level's facts and the moves an item asks for later in the
// turn. BattleData (battle) is the one implementation, installed by InstallGameServices; Find()
// answers as a lookup of BattleData would. Every operation acts at once, in the same call.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/ItemCurrentEffect.h"
#include "game/items/ItemsSwapPendingData.h"
#include "game/items/RowOrColumnPendingData.h"

class Item;

class ItemBoard {
public:
    virtual ~ItemBoard() = default;

    int32_t currentLevelID = 0;
    int32_t characterID = 0;
    int32_t currentDifficulty = 0;
    int32_t numberOfTurnsThatBluePotionShouldWork = 3;
    // The moves requested for later in the turn.
    std::vector<ItemsSwapPendingData> listOfItemsSwapPendingData;
    std::optional<RowOrColumnPendingData> rowOrColumnPendingData;
    // The board list, in the order its items joined it (the board's walks and lookups depend on
    // that order). Read it here; items join, move and leave only through the operations below,
    // which keep the board's grid in step with it.
    const std::vector<ObjectRef>& listOfAllItemObjectsOnTheMap = itemObjectsOnTheMap_;

    virtual int32_t CurrentCharacterHealth() const = 0;
    virtual void SetCurrentCharacterHealth(int32_t value) = 0;
    virtual int32_t GameScore() const = 0;
    virtual void SetGameScore(int32_t value) = 0;
    virtual void SetCharacterCurrentEffect(ItemCurrentEffect effect) = 0;
    virtual SceneObject* CharacterWeaponObject() const = 0;
    virtual void SetCharacterWeaponObject(SceneObject* weapon) = 0;

    // The first item object of the board list standing on the tile, or null: a coordinate off the
    // board is a legal lookup that finds nothing (unless an item really stands there).
    virtual SceneObject* GetItemObjectAtThisCoordinate(int32_t column, int32_t row) const = 0;
    // The item component at a tile, or null.
    virtual Item* GetItemAtThisCoordinate(int32_t column, int32_t row) const = 0;
    // The lock array at a tile; false for any tile outside it.
    virtual bool ThisTileIsLocked(int32_t column, int32_t row) const = 0;
    // The item object joins the end of the board list, standing at (column, row).
    virtual void AddItemObjectToTheMapList(SceneObject* object, int32_t column, int32_t row) = 0;
    // Every change of an item's tile goes through here, on the board or off it (the held weapon,
    // a bomb part riding on a mine).
    virtual void PlaceThisItemAtThisCoordinate(Item& item, int32_t column, int32_t row) = 0;
    // Takes the object's first entry out of the board list; with null, the first entry whose
    // object is gone (the level teardown destroys them directly).
    virtual void RemoveItemObjectFromTheMapList(SceneObject* object) = 0;

    // The battle record, or null when there is none: then the place that asked is logged, once.
    static ItemBoard* Find(const char* place);
    using Finder = ItemBoard* (*)();
    static void SetFinder(Finder finder);

protected:
    std::vector<ObjectRef> itemObjectsOnTheMap_;
};
