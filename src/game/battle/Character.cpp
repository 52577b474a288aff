/*
 * Changes the character's health and carries out its attacks; the health itself is kept in the
 * battle record, not in this class. An attack first checks its target, then goes either to the
 * held weapon or to a bare-handed blow, whose answer comes back through GetThisMuchDamage. Without
 * a battle record nothing changes.
 */
#include "game/battle/Character.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/items/Monsters.h"
#include "game/items/Weapons.h"

void Character::GetThisMuchHealth(int32_t amount) {
    if (BattleData* data = battle.Data("Character::GetThisMuchHealth")) data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() + amount);
}

void Character::GetThisMuchDamage(int32_t amount, Direction) {
    if (BattleData* data = battle.Data("Character::GetThisMuchDamage")) data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() - amount);
}

void Character::AttackThisEnemyItemObject(SceneObject* enemyObject) {
    BattleData* data = battle.Data("Character::AttackThisEnemyItemObject");
    if (!enemyObject) {
        Log::Write("ERROR! trying to attack null enemy");
        return;
    }
    auto* enemy = enemyObject->GetComponent<EnemyItem>();
    if (!enemy) {
        Log::Write("ERROR! trying to attack enemy without item script");
        return;
    }
    // A missing record ends here too, so data can be used unchecked from this point on.
    if (!data || std::none_of(data->listOfAllItemObjectsOnTheMap.begin(), data->listOfAllItemObjectsOnTheMap.end(),
                              [&](const ObjectRef& ref) { return ref.get() == enemyObject; })) {
        Log::Write("ERROR! trying to attack enemy that is not in the enemies list");
        return;
    }
    // A weapon with no health left is passed over and the blow is bare-handed.
    if (SceneObject* weaponObject = data->CharacterWeaponObject())
        if (auto* weapon = weaponObject->GetComponent<WeaponItem>(); weapon && weapon->Health() > 0) {
            weapon->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
            return;
        }
    // With 5 health against a monster of 8 the blow is 5; against a monster of 3 it is 3.
    int32_t damage = std::min(enemy->Health(), data->CurrentCharacterHealth());
    int32_t answer = enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        ItemType::Null, damage, {0, 1}, DamageType::CharacterHit);
    GetThisMuchDamage(answer, Direction::NULL_);
}

namespace {
BattleCharacter* FindCharacter() { return Character::Instance(); }
}  // namespace

void Character::InstallAsBattleCharacter() { BattleCharacter::SetFinder(&FindCharacter); }
