#pragma once
// Bombs and dynamite, and the two drops that blast only through their detonator. A bomb's
// number is its blast strength. The blast operations are the bomb's own slots after Item's.
#include "game/items/Item.h"

class Bomb : public Item {
public:
    virtual void ShowExplosionAndCameraShake();
    // The blast pattern of the class.
    virtual void DealDamageToCellsOrHealThem();
    virtual void DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage);
    virtual void HealItemWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t health);
    // Sets off every monster on the board that answers a bomb type.
    void ActivateMines();
};

class BombCommon : public Bomb {};
// Hits monsters only.
class BombSmart : public Bomb {};
class BombHealing : public Bomb {};
class BombBig : public Bomb {};
class BombPoison : public Bomb {};
// Blasts its whole row.
class Dynamite : public Bomb {};
class DynamitePoison : public Dynamite {};

// Merge material that explodes only when a water-drops detonator is used.
class WaterDrop : public Bomb {};
// Merge material that explodes only when a poison-drops detonator is used.
class PoisonDrop : public Bomb {};
