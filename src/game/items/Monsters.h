#pragma once
// Every monster class. All derive from EnemyItem. A family differs by its starting health, its
// receive rule and its effects; the stage of a type (Skeleton7) changes only the picture, the
// drop and the recipes it takes part in. Monsters do nothing at the end of a turn: their threat
// is the locks they put on closed tiles and what a bare-handed hit on them costs.
#include "game/items/Item.h"

class EnemyItem : public Item {
public:
    void SetIdleAnimationType() override;
    void PlayDeathSound() override;
    void PlayActivationSound() override;
    // A tap on a monster makes the character attack it, with the held weapon or bare-handed.
    void ClickOnThisItem() override;
    // A dead monster leaves what the creator assigned to its type.
    ItemType GetNextItemTypeForThisType() override;

    // The receive rule: applies an attack by this monster's rules and returns what the attacker
    // pays (weapon durability, or the bare-handed character's health). The shared rule deals at
    // most the monster's health and charges exactly what was dealt.
    virtual int32_t TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        ItemType weaponType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType);

protected:
    // Uniform in lowest .. the battle's difficulty + aboveDifficulty, both ends included.
    static int32_t RandomHealthUpToDifficultyPlus(int32_t lowest, int32_t aboveDifficulty);
    // The shared rule: what is dealt, never more than the health and never below 0.
    int32_t ReceiveAtMostThisMonstersHealth(int32_t damageValue, Vector2 direction, DamageType damageType);
    // Wooden and soft monsters: fire sets them burning before it hurts them.
    int32_t CatchFireAndReceive(int32_t damageValue, Vector2 direction, DamageType damageType);
};

class SkeletonCommon : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    void ShowDeathEffect() override;
    void PlayDeathSound() override;
    void ShowActivationEffect() override;
    void PlayActivationSound() override;
};

// Skeleton16: weak, and explodes as a mine when any bomb goes off.
class SkeletonExploding : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    ItemType GetBombItemTypeIfThisItemIsAMine() override;
};

class Zombie : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

// Zombie15: explodes as a mine when any bomb goes off.
class ZombieExploding : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    ItemType GetBombItemTypeIfThisItemIsAMine() override;
};

// Catches fire.
class Tree : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    void ShowDeathEffect() override;
    void PlayDeathSound() override;
    void ShowActivationEffect() override;
    void PlayActivationSound() override;
    int32_t TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        ItemType weaponType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType) override;
};

// Feeds on fire: a fire strike heals it by 1 and the fire weapon still pays its whole strike.
class FireElement : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    void ShowDeathEffect() override;
    void PlayDeathSound() override;
    void ShowActivationEffect() override;
    void PlayActivationSound() override;
    int32_t TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        ItemType weaponType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType) override;
};

// Catches fire.
class Mushroom : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    int32_t TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        ItemType weaponType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType) override;
};

// Catches fire.
class Gellyfish : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
    int32_t TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        ItemType weaponType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType) override;
};

class IronKnight : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

class Mage : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

class StoneMonster : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

class CrystalMonster : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};
