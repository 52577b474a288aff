/*
 * Decides how monsters take a strike, how much health they start with and what is seen and heard
 * when they die or activate. A weapon hands its damage to the receive rule and pays the number
 * that comes back; the rule is the plain clamp, the same clamp after catching fire, or the fire
 * element's healing. Most starting health comes from one helper that reads the difficulty from
 * ItemBoard, while the two exploding types roll fixed ranges. Effects, character and board are
 * looked up at each use, so a missing one skips its step or counts as difficulty 0.
 */
#include "game/items/Monsters.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/core/BattleEffects.h"
#include "game/core/GameSound.h"
#include "game/items/BattleCharacter.h"
#include "game/items/ItemBoard.h"

namespace {
// May answer null, so each caller tests the result before drawing.
BattleEffects* Effects() { return BattleEffects::Find(); }
}  // namespace

// ---- Shared by every monster ------------------------------------------------------------------

void EnemyItem::SetIdleAnimationType() { itemIdleAnimationType = ItemIdleAnimationType::Breathing; }
void EnemyItem::PlayDeathSound() { PlayGameSound(GameSound::MonsterActivation); }
void EnemyItem::PlayActivationSound() { PlayGameSound(GameSound::MonsterActivation); }

// Hands the whole decision to the character and does not pass the tap on to Item, so this method
// itself neither activates nor uses up the monster. With no character the tap does nothing.
void EnemyItem::ClickOnThisItem() {
    if (BattleCharacter* character = BattleCharacter::Find("EnemyItem::ClickOnThisItem")) character->AttackThisEnemyItemObject(gameObject());
}

ItemType EnemyItem::GetNextItemTypeForThisType() { return assignedNextItemType; }

// The weapon type stays unnamed because no receive rule here reads it; the damage type alone
// selects the route.
int32_t EnemyItem::TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
    ItemType, int32_t damageValue, Vector2 directionFromWeaponToThisEnemy, DamageType damageType) {
    return ReceiveAtMostThisMonstersHealth(damageValue, directionFromWeaponToThisEnemy, damageType);
}

// A negative strike would heal the monster and repair the weapon that dealt it, so it counts as
// no damage at all.
int32_t EnemyItem::ReceiveAtMostThisMonstersHealth(int32_t damageValue, Vector2 direction, DamageType damageType) {
    // Worked out before the damage lands, because Health() may be lower afterwards. Damage 5
    // against health 3 gives 3; damage -2 gives min(-2, 3) = -2, raised to 0.
    int32_t dealt = std::max(0, std::min(damageValue, Health()));
    GetThisMuchDamage(dealt, direction, damageType);
    return dealt;
}

int32_t EnemyItem::CatchFireAndReceive(int32_t damageValue, Vector2 direction, DamageType damageType) {
    // The monster is set burning before the clamp runs, so even a fire strike that deals 0 ignites
    // it. Other damage types skip straight to the clamp.
    if (damageType == DamageType::Fire) {
        if (BattleEffects* graphics = Effects()) graphics->ShowFireImpactAtThisCoordinate(column, row);
        PlayGameSound(GameSound::FireWandHit);
        // Setting the effect again restarts its tick count.
        SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsBurning);
    }
    return ReceiveAtMostThisMonstersHealth(damageValue, direction, damageType);
}

int32_t EnemyItem::RandomHealthUpToDifficultyPlus(int32_t lowest, int32_t aboveDifficulty) {
    ItemBoard* data = ItemBoard::Find("EnemyItem::RandomHealthUpToDifficultyPlus");
    // A missing board or a negative difficulty counts as 0, which keeps the upper end at
    // aboveDifficulty or higher. For a zombie (2, 6) at difficulty 3 the call is Range(2, 10), so
    // 2 .. 9.
    int32_t difficulty = data ? std::max(0, data->currentDifficulty) : 0;
    // Random::Range excludes its upper end.
    return Random::Range(lowest, difficulty + aboveDifficulty + 1);
}

// ---- Skeletons --------------------------------------------------------------------------------

int32_t SkeletonCommon::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 4); }
void SkeletonCommon::ShowDeathEffect() {
    if (BattleEffects* graphics = Effects()) graphics->ShowSkeletonExplosion(column, row);
}
void SkeletonCommon::PlayDeathSound() { PlayGameSound(GameSound::SkeletonDeath); }
// Goes through the virtual ShowDeathEffect, so a subclass that changes the death burst changes
// this one too.
void SkeletonCommon::ShowActivationEffect() { ShowDeathEffect(); }
void SkeletonCommon::PlayActivationSound() { PlayGameSound(GameSound::SkeletonDeath); }

// Rolls 1 .. 4 whatever the difficulty. The class derives from EnemyItem directly, so it has none
// of SkeletonCommon's effects, and searches for SkeletonCommon, such as the skeleton head spell's,
// pass it by.
int32_t SkeletonExploding::GetInitialHealth() { return Random::Range(1, 5); }
ItemType SkeletonExploding::GetBombItemTypeIfThisItemIsAMine() { return ItemType::BombCommon; }

// ---- Zombies ----------------------------------------------------------------------------------

int32_t Zombie::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(2, 6); }

// Rolls 3 .. 9, again without the difficulty.
int32_t ZombieExploding::GetInitialHealth() { return Random::Range(3, 10); }
ItemType ZombieExploding::GetBombItemTypeIfThisItemIsAMine() { return ItemType::BombCommon; }

// ---- Trees ------------------------------------------------------------------------------------

int32_t Tree::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 4); }
void Tree::ShowDeathEffect() {
    if (BattleEffects* graphics = Effects()) graphics->ShowTreeExplosion(column, row);
}
void Tree::PlayDeathSound() { PlayGameSound(GameSound::TreeBreak); }
void Tree::ShowActivationEffect() { ShowDeathEffect(); }
void Tree::PlayActivationSound() { PlayGameSound(GameSound::TreeBreak); }
// This override is what makes fire leave a tree burning; a zombie takes the same strike as
// ordinary damage.
int32_t Tree::TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType, int32_t damageValue,
                                                                                          Vector2 direction, DamageType damageType) {
    return CatchFireAndReceive(damageValue, direction, damageType);
}

// ---- Fire elements ----------------------------------------------------------------------------

int32_t FireElement::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 9); }
void FireElement::ShowDeathEffect() {
    if (BattleEffects* graphics = Effects()) graphics->ShowFireImpactAtThisCoordinate(column, row);
}
void FireElement::PlayDeathSound() { PlayGameSound(GameSound::FireElementDeath); }
void FireElement::ShowActivationEffect() { ShowDeathEffect(); }
void FireElement::PlayActivationSound() { PlayGameSound(GameSound::FireElementDeath); }

int32_t FireElement::TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType, int32_t damageValue,
                                                                                                 Vector2 direction,
                                                                                                 DamageType damageType) {
    // Anything but fire goes through the clamp, so a sword can kill a fire element like any other
    // monster.
    if (damageType != DamageType::Fire) return ReceiveAtMostThisMonstersHealth(damageValue, direction, damageType);
    // Heals by 1 whatever the size of the strike. A fire strike of 3 raises the health by 1 yet
    // returns 3, so here the returned charge is not the damage dealt.
    GetThisMuchHealth(1, {0, 1}, DamageType::Fire);
    if (BattleEffects* graphics = Effects()) graphics->ShowFireImplosionAtThisCoordinate(column, row);
    // The flame is swallowed whole, so the fire weapon wears out by its full strike.
    return std::max(0, damageValue);
}

// ---- Mushrooms and jellyfish ------------------------------------------------------------------

int32_t Mushroom::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 3); }
int32_t Mushroom::TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType, int32_t damageValue,
                                                                                              Vector2 direction,
                                                                                              DamageType damageType) {
    return CatchFireAndReceive(damageValue, direction, damageType);
}

int32_t Gellyfish::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 7); }
int32_t Gellyfish::TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType, int32_t damageValue,
                                                                                               Vector2 direction,
                                                                                               DamageType damageType) {
    return CatchFireAndReceive(damageValue, direction, damageType);
}

// ---- The other families -----------------------------------------------------------------------

int32_t IronKnight::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 3); }
// The difficulty moves just the upper end: at difficulty 2 a mage rolls 3 .. 10.
int32_t Mage::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 8); }
int32_t StoneMonster::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(1, 4); }
int32_t CrystalMonster::GetInitialHealth() { return RandomHealthUpToDifficultyPlus(3, 10); }
