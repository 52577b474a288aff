#pragma once
// Board devices: merged items that act on the board (boxes, totems, crystals, cannons,
// flamethrowers, ore, tools, the whirlpool and the detonators).
#include "game/core/Direction.h"
#include "game/items/Item.h"
#include "game/items/NewItemData.h"

class SceneObject;

// Breaks into random loot when tapped.
class Box : public Item {
public:
    void ClickOnThisItem() override;
    void ShowDeathEffect() override;
    void PlayDeathSound() override;
    void ShowActivationEffect() override;
    void PlayActivationSound() override;

    // The loot: a type and its health.
    virtual NewItemData GetRandomItemData();
};

// Opens its row first; richer loot.
class BoxGold : public Box {
public:
    void ClickOnThisItem() override;
    NewItemData GetRandomItemData() override;
};

// Opens the closed tiles around every branch on the board.
class Totem : public Item {
public:
    void ClickOnThisItem() override;
};

// As the totem, and removes the closed tiles beside each branch first.
class TotemCharacter : public Item {
public:
    void ClickOnThisItem() override;
};

// Pushes its row or column one step along moveDirection; its picture points that way and turns
// a quarter clockwise at every turn end after its first.
class Crystal : public Item {
public:
    Direction moveDirection = Direction::NULL_;

    Vector3 GetItemSpriteShift() override;
    void ClickOnThisItem() override;
    ItemType GetNextItemTypeForThisType() override;
    void ExecuteLogicAfterNewTurn() override;
    // Turns the item picture to point along moveDirection at once.
    void OrientSpriteAccordingToDirection();
};

// Also hits the monsters across its push direction, never killing them.
class Crystal2 : public Crystal {
public:
    void ClickOnThisItem() override;
    // Hits by 1 a monster there with 2 or more health.
    virtual void DealDamageToEnemyInThisCoordinate(int32_t column, int32_t row);
};

// Hits about half of each monster's health, leaving at least 1.
class CrystalBigCat : public Crystal2 {
public:
    void DealDamageToEnemyInThisCoordinate(int32_t column, int32_t row) override;
};

// Shoots the monster in front of it at every turn end, then turns a quarter.
class CrystalCannon : public Item {
public:
    Direction moveDirection = Direction::NULL_;  // the way it faces

    Vector3 GetItemSpriteShift() override;
    ItemType GetNextItemTypeForThisType() override;
    void ExecuteLogicAfterNewTurn() override;
    virtual void Shoot();
    // The plain cannon opens nothing and sends no lightning.
    virtual void DiscoverTiles();
    virtual void ShootLightning(SceneObject* target, int32_t damage);
};

// Opens the closed tiles in its line of fire before it shoots.
class CrystalCannonGold : public CrystalCannon {
public:
    void DiscoverTiles() override;
};

// Sends a lightning chain from its target through the monsters next to it.
class CrystalCannonLightning : public CrystalCannon {
public:
    void ShootLightning(SceneObject* target, int32_t damage) override;
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};

// Burns the three tiles in front of it when tapped; turns a quarter every turn end.
class Flamethrower : public Item {
public:
    Direction facingDirection = Direction::NULL_;

    Vector3 GetItemSpriteShift() override;
    void ClickOnThisItem() override;
    void ExecuteLogicAfterNewTurn() override;

protected:
    // The flame, then the default tap.
    void BurnTheTilesInFrontAndDisappear();
};

// Also shifts its row or column along its facing before the flame.
class FlamethrowerCat : public Flamethrower {
public:
    void ClickOnThisItem() override;
};

// Pays out score in three stages.
class Ore : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
    void ClickOnThisItem() override;
    // Paying out shows nothing but the coin figure.
    void ShowActivationEffect() override;
    void PlayActivationSound() override;
};

// Repairs the held weapon or, merged, a weapon on the board.
class Tools : public Item {
public:
    void ClickOnThisItem() override;
};

class ToolsGold : public Tools {
public:
    // Opens every closed tile of its own row, from column 0 rightwards.
    void DiscoverRow();
};

// Pulls items out from behind closed tiles towards itself.
class Whirlpool : public Item {
public:
    void ClickOnThisItem() override;
};

// Sets off every water drop on the board.
class WaterDropsDetonator : public Item {
public:
    void ClickOnThisItem() override;
};

// Sets off every poison drop on the board.
class PoisonDropsDetonator : public Item {
public:
    void ClickOnThisItem() override;
};

// Makes every coin on the board explode.
class CoinDetonator : public Item {
public:
    void ClickOnThisItem() override;
};
