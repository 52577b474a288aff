#pragma once
// Every weapon class. A weapon's number is both its striking power and its durability: a strike
// deals at most that number and the weapon loses what the monster reports as dealt. All start
// at 1 to 3 and leave an empty tile when used up. Families differ by what a strike does besides:
// push the monster around, heal the character, poison, burn, hit neighbours, send lightning.
#include "game/items/Item.h"

class EnemyItem;
class SceneObject;

class WeaponItem : public Item {
public:
    int32_t GetInitialHealth() override;
    // A tap on a weapon lying on the board hands it to the character.
    void ClickOnThisItem() override;
    // Wears the weapon down; at 0 a board weapon bursts and leaves its tile, a held one vanishes.
    void GetThisMuchDamage(int32_t damageValue, Vector2 directionFromSourceToThisItem, DamageType damageType) override;

    // The strike on a monster object, by the held weapon or by a board weapon dragged onto it.
    virtual void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject);
    virtual DamageType GetDamageTypeOfThisWeapon();

    // Takes this weapon off the board into the character's hand; a weapon already held goes back
    // onto this one's tile.
    void GiveThisWeaponToCharacter();
    bool IsHeldByTheCharacter() const;

protected:
    // Min(monster's health, weapon's health): what one strike can deal; 0 without a monster item.
    int32_t DamageAgainstThisEnemy(SceneObject* enemyObject) const;
    // The monster object exists, is a monster and stands on the board. With `logWhy` the first
    // failed condition is written to the log.
    static bool ThisEnemyCanBeAttacked(SceneObject* enemyObject, bool logWhy);
    // Straight up from the character's hand, otherwise from this weapon's tile to the monster's.
    Vector2 DirectionTowardsThisEnemy(const Item& enemy) const;
    // Heals the character by max(1, amount): even the weakest vampire weapon gives something.
    static void HealTheCharacterByAtLeastOne(int32_t amount);
};

// What share of a strike's worth a vampire weapon gives the character.
enum class VampireHeal { Half, Full };

// A vampire weapon heals the character before its family's strike, by half or all of what the
// strike can deal (taken before it), and by at least 1. The family and the share are all that
// tell the vampire weapons apart.
template <class Family, VampireHeal share>
class VampireWeapon : public Family {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override {
        if (WeaponItem::ThisEnemyCanBeAttacked(enemyObject, false)) {
            int32_t worth = this->DamageAgainstThisEnemy(enemyObject);
            WeaponItem::HealTheCharacterByAtLeastOne(share == VampireHeal::Half ? worth / 2 : worth);
        }
        Family::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
    }
};

class Sword : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
class SwordVampire : public VampireWeapon<Sword, VampireHeal::Half> {};
class SwordVampireCharacter : public VampireWeapon<Sword, VampireHeal::Full> {};
class SwordPoisoned : public Sword {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
// Also moves the monster's column up once the turn's input is over.
class SwordCat : public Sword {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};

// Knocks a surviving monster one tile to the left.
class Club : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
class ClubVampire : public VampireWeapon<Club, VampireHeal::Half> {};
class ClubVampireCharacter : public VampireWeapon<Club, VampireHeal::Full> {};
// Opens every closed tile of the monster's row first.
class ClubDiscoverySpell : public Club {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};

class Hammer : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
class HammerVampire : public VampireWeapon<Hammer, VampireHeal::Half> {};
class StoneHammerVampireCharacter : public VampireWeapon<Hammer, VampireHeal::Full> {};
// Clears the closed tiles left and right of the monster without opening them.
class StoneHammerWanderer : public Hammer {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};

// Pulls a surviving monster one tile down.
class Hook : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
class HookVampire : public VampireWeapon<Hook, VampireHeal::Half> {};

// Pushes a surviving monster one tile up.
class Whip : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
class WhipVampire : public VampireWeapon<Whip, VampireHeal::Half> {};
class WhipCharacter : public Whip {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
class WhipLightning : public Whip {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
    // The strength of the lightning chain sent from the struck monster.
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};

// Drags a surviving monster down to the bottom row.
class Lasso : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};

class Scythe : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
    DamageType GetDamageTypeOfThisWeapon() override;
    // Also strikes whatever stands left and right of the target, at no cost to the scythe.
    virtual void HitEnemyAndAjacentEnemies(SceneObject* enemyObject);
};
class ScytheVampire : public VampireWeapon<Scythe, VampireHeal::Half> {};
class ScytheVampireCharacter : public VampireWeapon<Scythe, VampireHeal::Full> {};
// Also moves the monster's row right once the turn's input is over.
class ScytheCat : public Scythe {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};

// Burns the target and the two monsters above it; only the target costs durability.
class FireWand : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
    DamageType GetDamageTypeOfThisWeapon() override;
};
class FireWandLightning : public FireWand {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
    virtual int32_t GetAttackValue(SceneObject* enemyObject);
};

// Strikes with electricity and sends the same strength along the monsters next to the target.
class LightningSpell : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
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

// Thrown: poisons the target and deals the bottle's number; always used up.
class PoisonBottle : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
// Thrown: brings the target down to 1 health (or kills it at 1); always used up.
class PoisonBottlePurple : public WeaponItem {
public:
    void AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) override;
};
