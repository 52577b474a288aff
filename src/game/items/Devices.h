#pragma once
// Board devices: merged items that act on the board (boxes, totems, crystals, cannons,
// flamethrowers, ore, tools, the whirlpool and the detonators).
#include "game/core/Direction.h"
#include "game/items/Item.h"
#include "game/items/NewItemData.h"

// Breaks into random loot when tapped.
class Box : public Item {
public:
    // The loot: a type and its health.
    virtual NewItemData GetRandomItemData();
};

// Opens its row first; richer loot.
class BoxGold : public Box {
public:
    NewItemData GetRandomItemData() override;
};

// Opens the closed tiles around every branch on the board.
class Totem : public Item {};
// As the totem, and removes the closed tiles beside each branch first.
class TotemCharacter : public Item {};

// Pushes its row or column one step along moveDirection; its picture points that way.
class Crystal : public Item {
public:
    Direction moveDirection = Direction::NULL_;

    Vector3 GetItemSpriteShift() override;
    ItemType GetNextItemTypeForThisType() override;
    // Turns the item picture to point along moveDirection at once.
    void OrientSpriteAccordingToDirection();
};

// Also hits the monsters across its push direction.
class Crystal2 : public Crystal {
public:
    virtual void DealDamageToEnemyInThisCoordinate(int32_t column, int32_t row);
};
class CrystalBigCat : public Crystal2 {};

// Shoots the monster in front of it at every turn end, then turns a quarter.
class CrystalCannon : public Item {
public:
    Direction moveDirection = Direction::NULL_;  // the way it faces

    Vector3 GetItemSpriteShift() override;
    ItemType GetNextItemTypeForThisType() override;
    virtual void Shoot();
    // The plain cannon opens nothing and sends no lightning.
    virtual void DiscoverTiles();
    virtual void ShootLightning(SceneObject* target, int32_t damage);
};
class CrystalCannonGold : public CrystalCannon {};
class CrystalCannonLightning : public CrystalCannon {
public:
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};

// Burns the three tiles in front of it when tapped; turns a quarter every turn end.
class Flamethrower : public Item {
public:
    Direction facingDirection = Direction::NULL_;

    Vector3 GetItemSpriteShift() override;
};
class FlamethrowerCat : public Flamethrower {};

// Pays out score in three stages.
class Ore : public Item {
public:
    void SetItemColor() override;
    int32_t GetInitialHealth() override;
};

// Repairs the held weapon or, merged, a weapon on the board.
class Tools : public Item {};
class ToolsGold : public Tools {
public:
    // Opens every closed tile of its own row, from column 0 rightwards.
    void DiscoverRow();
};

// Pulls items out from behind closed tiles towards itself.
class Whirlpool : public Item {};
class WaterDropsDetonator : public Item {};
class PoisonDropsDetonator : public Item {};
// Makes every coin on the board explode.
class CoinDetonator : public Item {};
