#pragma once
// Every monster class. All derive from EnemyItem. A family differs by its starting health, its
// receive rule and its effects; the stage of a type (Skeleton7) changes only the picture, the
// drop and the recipes it takes part in.
#include "game/items/Item.h"

class EnemyItem : public Item {
public:
    void SetIdleAnimationType() override;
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
};

class SkeletonCommon : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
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

class Tree : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

class FireElement : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

class Mushroom : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
};

class Gellyfish : public EnemyItem {
public:
    int32_t GetInitialHealth() override;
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
