#include "game/items/Monsters.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/battle/BattleData.h"

void EnemyItem::SetIdleAnimationType() { itemIdleAnimationType = ItemIdleAnimationType::Breathing; }

ItemType EnemyItem::GetNextItemTypeForThisType() { return assignedNextItemType; }

int32_t EnemyItem::TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
    ItemType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType) {
    int32_t dealt = std::min(damageValue, Health());
    GetThisMuchDamage(dealt, directionFromWeaponToThisEnemy, damageType);
    return dealt;
}

int32_t EnemyItem::RandomHealthUpToDifficultyPlus(int32_t lowest, int32_t aboveDifficulty) {
    BattleData* data = BattleData::Instance();
    int32_t difficulty = data ? data->currentDifficulty : 0;
    // Random::Range excludes its upper end.
    return Random::Range(lowest, difficulty + aboveDifficulty + 1);
}

int32_t SkeletonCommon::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 4); }

int32_t SkeletonExploding::GetInitialHealth() { return Random::Range(1, 5); }
ItemType SkeletonExploding::GetBombItemTypeIfThisItemIsAMine() { return ItemType::BombCommon; }

int32_t Zombie::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(2, 6); }

int32_t ZombieExploding::GetInitialHealth() { return Random::Range(3, 10); }
ItemType ZombieExploding::GetBombItemTypeIfThisItemIsAMine() { return ItemType::BombCommon; }

int32_t Tree::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 4); }
int32_t FireElement::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 9); }
int32_t Mushroom::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 3); }
int32_t Gellyfish::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 7); }
int32_t IronKnight::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 3); }
int32_t Mage::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 8); }
int32_t StoneMonster::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 4); }
int32_t CrystalMonster::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 10); }
