#pragma once
// Bombs and dynamite, and the two drops that blast only through their detonator. A bomb's
// number is its blast strength. The blast operations are the bomb's own slots after Item's.
#include "game/items/Item.h"

class SceneObject;

// A tap sets the bomb off: explosion, blast, every mine on the board, then the bomb is used up.
// The plain class also serves the special bombs and the characters' gold bomb.
class Bomb : public Item {
public:
    void ClickOnThisItem() override;

    // Sound, explosion at the tile and a camera shake.
    virtual void ShowExplosionAndCameraShake();
    // The blast pattern of the class: the four orthogonal neighbours for the plain bomb.
    virtual void DealDamageToCellsOrHealThem();
    // Blasts the item at the bomb's tile + (colShift, rowShift) with at least 1.
    virtual void DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage);
    // Heals the item at the bomb's tile + (colShift, rowShift) by at least 1.
    virtual void HealItemWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t health);

    // Sets off every monster on the board (but on this tile) that answers a bomb type.
    void ActivateMines();
    // A monster turned into this bomb goes off in place: no achievement, no further mines, and
    // the object leaves no drop.
    void ExplodeAsAMine();

protected:
    // The object at the bomb's tile + (colShift, rowShift), or null (also outside the board).
    SceneObject* ObjectAtShift(int32_t colShift, int32_t rowShift) const;
    // Poisons a monster at the shifted tile before the default blast (the poison bombs and drop).
    void PoisonThenDealDamageToCell(int32_t colShift, int32_t rowShift, int32_t damage);
};

class BombCommon : public Bomb {};

// Hits monsters only.
class BombSmart : public Bomb {
public:
    void DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) override;
};

// Heals its four neighbours instead; a monster is first hit as hard, so a weak one dies.
class BombHealing : public Bomb {
public:
    void DealDamageToCellsOrHealThem() override;
    void HealItemWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t health) override;
};

// The four neighbours with the full strength, the diagonals and the tiles two steps away with half.
class BombBig : public Bomb {
public:
    void DealDamageToCellsOrHealThem() override;
};

// Poisons the monsters it hits.
class BombPoison : public Bomb {
public:
    void DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) override;
};

// Blasts its whole row; made by a merge it opens only its left and right neighbours.
class Dynamite : public Bomb {
public:
    void DealDamageToCellsOrHealThem() override;
    void OpenAjacentItemsInAllDirections() override;
};

class DynamitePoison : public Dynamite {
public:
    void DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) override;
};

// Merge material that explodes only when a water-drops detonator is used: a tap just uses it up.
class WaterDrop : public Bomb {
public:
    void ClickOnThisItem() override;
};

// Merge material that explodes only when a poison-drops detonator is used; its blast poisons.
class PoisonDrop : public Bomb {
public:
    void ClickOnThisItem() override;
    void DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) override;
};
