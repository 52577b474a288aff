#pragma once
// Every weapon class. A weapon's number is both its striking power and its durability: a strike
// deals at most that number and the weapon loses what the monster reports as dealt. All start
// at 1 to 3 and leave an empty tile when used up.
#include "game/items/Item.h"

class WeaponItem : public Item {
public:
    int32_t GetInitialHealth() override;

    // The strike on a monster object, by the held weapon or by a board weapon dragged onto it.
    virtual void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject);
    virtual DamageType GetDamageTypeOfThisWeapon();

protected:
    // Min(monster's health, weapon's health): what one strike can deal; 0 without a monster item.
    int32_t DamageAgainstThisEnemy(SceneObject* enemyObject) const;
};

class Sword : public WeaponItem {};
class SwordVampire : public Sword {};
class SwordVampireCharacter : public Sword {};
class SwordPoisoned : public Sword {};
class SwordCat : public Sword {};

class Club : public WeaponItem {};
class ClubVampire : public Club {};
class ClubVampireCharacter : public Club {};
class ClubDiscoverySpell : public Club {};

class Hammer : public WeaponItem {};
class HammerVampire : public Hammer {};
class StoneHammerVampireCharacter : public Hammer {};
class StoneHammerWanderer : public Hammer {};

class Hook : public WeaponItem {};
class HookVampire : public Hook {};

class Whip : public WeaponItem {};
class WhipVampire : public Whip {};
class WhipCharacter : public Whip {};
class WhipLightning : public Whip {
public:
    // The strength of the lightning chain sent from the struck monster.
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};

class Lasso : public WeaponItem {};

class Scythe : public WeaponItem {
public:
    DamageType GetDamageTypeOfThisWeapon() override;
    // Also strikes whatever stands left and right of the target.
    virtual void HitEnemyAndAjacentEnemies(SceneObject* enemyObject);
};
class ScytheVampire : public Scythe {};
class ScytheVampireCharacter : public Scythe {};
class ScytheCat : public Scythe {};

class FireWand : public WeaponItem {
public:
    DamageType GetDamageTypeOfThisWeapon() override;
};
class FireWandLightning : public FireWand {
public:
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};

class LightningSpell : public WeaponItem {
public:
    DamageType GetDamageTypeOfThisWeapon() override;
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};
// Twice as strong against SkeletonCommon monsters (not the exploding skeleton).
class LighntingSpellSkeletons : public LightningSpell {
public:
    int32_t GetAttackValue(SceneObject* enemyObject) override;
};
// Twice as strong against Mushroom monsters.
class LightningSpellMushroom : public LightningSpell {
public:
    int32_t GetAttackValue(SceneObject* enemyObject) override;
};

class PoisonBottle : public WeaponItem {};
class PoisonBottlePurple : public WeaponItem {};
