#include "game/items/Weapons.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/items/Monsters.h"

int32_t WeaponItem::GetInitialHealth() { return Random::Range(1, 4); }

// The strike itself comes with the weapons' combat rules; until then a strike changes nothing.
void WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject*) {}

DamageType WeaponItem::GetDamageTypeOfThisWeapon() { return DamageType::Sword; }

int32_t WeaponItem::DamageAgainstThisEnemy(SceneObject* enemyObject) const {
    Item* enemy = enemyObject ? enemyObject->GetComponent<Item>() : nullptr;
    if (!enemy) return 0;
    return std::min(enemy->Health(), Health());
}

int32_t WhipLightning::GetAttackValue(SceneObject* enemyObject) { return DamageAgainstThisEnemy(enemyObject); }

DamageType Scythe::GetDamageTypeOfThisWeapon() { return DamageType::Sword; }
void Scythe::HitEnemyAndAjacentEnemies(SceneObject*) {}

DamageType FireWand::GetDamageTypeOfThisWeapon() { return DamageType::Fire; }
int32_t FireWandLightning::GetAttackValue(SceneObject* enemyObject) { return DamageAgainstThisEnemy(enemyObject); }

DamageType LightningSpell::GetDamageTypeOfThisWeapon() { return DamageType::Electricity; }
int32_t LightningSpell::GetAttackValue(SceneObject* enemyObject) { return DamageAgainstThisEnemy(enemyObject); }

int32_t LighntingSpellSkeletons::GetAttackValue(SceneObject* enemyObject) {
    int32_t value = DamageAgainstThisEnemy(enemyObject);
    if (enemyObject && enemyObject->GetComponent<SkeletonCommon>()) value *= 2;
    return value;
}

int32_t LightningSpellMushroom::GetAttackValue(SceneObject* enemyObject) {
    int32_t value = DamageAgainstThisEnemy(enemyObject);
    if (enemyObject && enemyObject->GetComponent<Mushroom>()) value *= 2;
    return value;
}
