/*
 * Resolves strikes with weapons and the exchange of the weapon in hand. A typical attack checks
 * the target, adds its family's extras and calls its base down to the plain strike, where the
 * monster's receive rule answers with what the weapon must pay. Lightning spells and poison
 * bottles run a strike of their own instead. Extras mostly come first, because the strike can kill
 * the monster and use up the weapon. Knock-backs and row or column moves are not carried out here
 * but left on ItemBoard as pending requests.
 */
#include "game/items/Weapons.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/core/AnimationCalls.h"
#include "game/core/BattleEffects.h"
#include "game/core/BattleScreen.h"
#include "game/core/BoardSize.h"
#include "game/core/GameSound.h"
#include "game/items/BattleCharacter.h"
#include "game/items/BattleTurn.h"
#include "game/items/ItemBoard.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"

namespace {
// Compares pointers only. A weapon in the hand has been taken off this list, so it counts as off
// the board although it still exists.
bool IsOnTheBoard(ItemBoard* data, SceneObject* object) {
    return std::any_of(data->listOfAllItemObjectsOnTheMap.begin(), data->listOfAllItemObjectsOnTheMap.end(),
                       [&](const ObjectRef& ref) { return ref.get() == object; });
}

// A knock-back: after the turn's input, once the board has settled, the monster trades places
// with its neighbour that way, from wherever it stands then (a fall may have moved it or its
// neighbours); with no neighbour there, nothing happens. Only a monster that outlives the strike
// is knocked back.
void QueueKnockBackOfThisEnemy(SceneObject* enemyObject, const Item& enemy, const Item& weapon, KnockBack knock) {
    ItemBoard* data = ItemBoard::Find("QueueKnockBackOfThisEnemy in Weapons.cpp");
    // Survival is forecast before the strike, from numbers that are still whole. Monster 5 against
    // weapon 3 will keep 2, so the swap is queued; monster 3 against weapon 3 will die, so it is
    // not.
    if (data && enemy.Health() > weapon.Health()) data->listOfItemsSwapPendingData.emplace_back(enemyObject, knock);
}

// The one row or column move of the turn; a newer request replaces an older one.
void QueueRowOrColumnMoveAtThisEnemy(const Item& enemy, Direction direction) {
    // Stores the monster's tile as it is now, unlike a knock-back, which stores the monster itself
    // and follows it.
    if (ItemBoard* data = ItemBoard::Find("QueueRowOrColumnMoveAtThisEnemy in Weapons.cpp")) data->rowOrColumnPendingData = RowOrColumnPendingData(enemy.column, enemy.row, direction);
}

// Closed tiles left and right of the monster are removed without being opened.
void ClearClosedTilesBesideThisEnemy(const Item& enemy) {
    ItemBoard* data = ItemBoard::Find("ClearClosedTilesBesideThisEnemy in Weapons.cpp");
    BattleTurn* machine = BattleTurn::Find("ClearClosedTilesBesideThisEnemy in Weapons.cpp");
    if (!data || !machine) return;
    int32_t column = enemy.column, row = enemy.row;
    // Beside a monster in column 0 this asks for column -1, so a null answer has to be accepted
    // below.
    for (int32_t side : {column - 1, column + 1}) {
        SceneObject* object = data->GetItemObjectAtThisCoordinate(side, row);
        // The component test leaves monsters and open items beside the target alone. Type Null
        // with health 0 empties the tile without drawing any content for it.
        if (object && object->GetComponent<UndiscoveredTile>())
            machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(object, ItemType::Null, 0);
    }
}

// Ten rings of chain lightning from the struck monster; the monster itself is not struck again.
void SendLightningChainFromThisEnemy(SceneObject* enemyObject, int32_t attackValue) {
    BattleTurn* machine = BattleTurn::Find("SendLightningChainFromThisEnemy in Weapons.cpp");
    if (!machine) return;
    // The list starts with the struck monster and is handed on from ring to ring. Each ring is
    // given the same attack value, and nothing is charged to the weapon here.
    std::vector<ObjectRef> struck{ObjectRef(enemyObject)};
    for (int32_t ring = 0; ring < 10; ++ring) machine->SpreadTheLightning(struck, attackValue);
}

// Null both for a missing object and for one that is no monster. Callers that use the result
// untested have passed ThisEnemyCanBeAttacked first.
EnemyItem* EnemyOf(SceneObject* enemyObject) { return enemyObject ? enemyObject->GetComponent<EnemyItem>() : nullptr; }
}  // namespace

// ---- WeaponItem -------------------------------------------------------------------------------

int32_t WeaponItem::GetInitialHealth() { return Random::Range(1, 4); }

// Replaces the base click, so a tap takes the weapon up instead of using it.
void WeaponItem::ClickOnThisItem() { GiveThisWeaponToCharacter(); }

// Compares objects, so another weapon of the same type and number does not count as held.
bool WeaponItem::IsHeldByTheCharacter() const {
    ItemBoard* data = ItemBoard::Find("WeaponItem::IsHeldByTheCharacter");
    return data && data->CharacterWeaponObject() == gameObject();
}

// Swaps this weapon with the one in hand. The old one is put down first, on this weapon's tile;
// then this one leaves the board, moves to the holder and is registered as held.
void WeaponItem::GiveThisWeaponToCharacter() {
    ItemBoard* data = ItemBoard::Find("WeaponItem::GiveThisWeaponToCharacter");
    // Tapping the weapon already in hand must stop here: otherwise it would be its own old weapon
    // and be put back on the board.
    if (!data || IsHeldByTheCharacter()) return;
    PlayGameSound(GameSound::NewWeapon);
    SceneObject* self = gameObject();

    // The weapon in hand goes back onto the tile this one leaves.
    if (SceneObject* old = data->CharacterWeaponObject())
        if (Item* oldWeapon = old->GetComponent<Item>()) {
            data->AddItemObjectToTheMapList(old, column, row);
            // From here the old weapon's hand placement is undone: position, sprite offset and
            // full scale now, then the shadow and tile picture that were switched off when it was
            // taken.
            oldWeapon->PlaceThisItemAtTheCorrectPosition();
            oldWeapon->PlaceItemSpriteAtTheCorrectLocalPosition();
            old->localScale = oldWeapon->GetCorrectScaleForThisItem();
            if (ItemNamesHolder* names = oldWeapon->namesHolder()) {
                if (names->shadow) names->shadow->SetActive(true);
                if (names->tileHolder) names->tileHolder->SetActive(true);
                StopAndPlayAnimation(names->spriteHolderForScaleAnimation, "ItemAppearScale");
            }
        }

    // This one leaves the board list but keeps its tile in column and row.
    data->RemoveItemObjectFromTheMapList(self);
    ItemNamesHolder* names = namesHolder();
    if (names && names->tileHolder) names->tileHolder->SetActive(false);
    if (BattleScreen* screen = BattleScreen::Instance(); screen && screen->characterWeaponHolder)
        self->SetParent(screen->characterWeaponHolder, false);
    // Position and scale are relative to the parent, so they are set after the holder has become
    // the parent: centred on it, at half the size used on the board.
    self->localPosition = {0, 0, 0};
    self->localScale = GetCorrectScaleForThisItem() * 0.5f;
    if (names) StopAndPlayAnimation(names->spriteHolderForScaleAnimation, "ItemAppearScale");
    // Until this call the board still names the old weapon as held; from here on
    // IsHeldByTheCharacter() is true for this one.
    data->SetCharacterWeaponObject(self);
    if (names && names->shadow) names->shadow->SetActive(false);
}

// Here damage means wear: it lowers the weapon's own number, and neither direction nor damage type
// matters. At 0 or below the weapon ends, in one way in the hand and in another on the board.
void WeaponItem::GetThisMuchDamage(int32_t damageValue, Vector2, DamageType) {
    // A weapon already used up this frame (its object goes at the frame's end) takes nothing more,
    // so it cannot burst or be removed twice.
    if (gameObject()->IsDestroyPending()) return;
    // A weapon of 5 that pays 3 stays with 2; one that pays 5 goes on to its end below. A payment
    // of 0 changes nothing.
    SetHealth(health - damageValue);
    if (Health() > 0) return;
    BattleTurn* machine = BattleTurn::Find("WeaponItem::GetThisMuchDamage");
    if (IsHeldByTheCharacter()) {
        // The held weapon simply vanishes from the hand.
        if (machine) machine->DestroyThisItemObject(gameObject());
        // The hand must be emptied as well, or the next weapon taken would put this used-up one
        // back on the board.
        if (ItemBoard* data = ItemBoard::Find("WeaponItem::GetThisMuchDamage")) data->SetCharacterWeaponObject(nullptr);
        return;
    }
    ShowDeathEffectAndSound();
    // A weapon lying on the board leaves a tile to fill, so it is replaced by its next type rather
    // than just destroyed.
    if (machine) machine->ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(gameObject(), GetNextItemTypeForThisType());
}

// The tests run in this order because each needs the one before: an object, then its monster
// component, then its place on the board. A true answer therefore promises that EnemyOf() and the
// board lookup are not null, and attacks use both without testing again. Extras ask with logWhy
// false so that one failed strike is logged once.
bool WeaponItem::ThisEnemyCanBeAttacked(SceneObject* enemyObject, bool logWhy) {
    const char* why = nullptr;
    ItemBoard* data = ItemBoard::Find("WeaponItem::ThisEnemyCanBeAttacked");
    if (!enemyObject)
        why = "ERROR! trying to attack null enemy";
    else if (!enemyObject->GetComponent<EnemyItem>())
        why = "ERROR! trying to attack enemy without item script";
    else if (!data || !IsOnTheBoard(data, enemyObject))
        why = "ERROR! trying to attack enemy that is not in the enemies list";
    if (why && logWhy) Log::Write(why);
    return why == nullptr;
}

Vector2 WeaponItem::DirectionTowardsThisEnemy(const Item& enemy) const {
    // A held weapon still carries the column and row of the tile it was taken from, which say
    // nothing about the strike, so it strikes upwards. A weapon on the board at (1, 2) facing a
    // monster at (2, 2) gives (1, 0).
    if (IsHeldByTheCharacter()) return {0, 1};
    return {static_cast<float>(enemy.column - column), static_cast<float>(enemy.row - row)};
}

void WeaponItem::HealTheCharacterByAtLeastOne(int32_t amount) {
    // An amount of 0 or less still heals 1.
    if (BattleCharacter* character = BattleCharacter::Find("WeaponItem::HealTheCharacterByAtLeastOne")) character->GetThisMuchHealth(std::max(1, amount));
}

// The plain strike: at most the weapon's number, and the weapon pays what the monster answers.
void WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (!ThisEnemyCanBeAttacked(enemyObject, true)) return;
    EnemyItem* enemy = EnemyOf(enemyObject);
    // Taken before the strike, while both numbers are whole. Weapon 5 against monster 3 strikes
    // for 3 and, under the shared rule, keeps 2; weapon 2 against monster 5 is used up and leaves
    // the monster at 3.
    int32_t damage = DamageAgainstThisEnemy(enemyObject);
    Vector2 direction = DirectionTowardsThisEnemy(*enemy);
    int32_t dealt = enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(
        thisItemType, damage, direction, GetDamageTypeOfThisWeapon());
    // The weapon pays the monster's answer, not its own damage value, since a receive rule may
    // charge differently. The direction is reversed because this blow comes back from the monster.
    GetThisMuchDamage(dealt, direction * -1.0f, DamageType::EnemyClaws);
}

DamageType WeaponItem::GetDamageTypeOfThisWeapon() { return DamageType::Sword; }

int32_t WeaponItem::DamageAgainstThisEnemy(SceneObject* enemyObject) const {
    Item* enemy = enemyObject ? enemyObject->GetComponent<Item>() : nullptr;
    if (!enemy) return 0;
    // The smaller of the two numbers, so a plain strike asks for no more than the monster has or
    // the weapon can pay.
    return std::min(enemy->Health(), Health());
}

// The extras of each family run only against a valid target; a strike on anything else ends in
// the plain strike's error line (or, for the scythe and the wand, in their sound alone).

// ---- Swords -----------------------------------------------------------------------------------

void Sword::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false)) {
        PlayGameSound(GameSound::Sword1);
        Item* enemy = EnemyOf(enemyObject);
        // Drawn before the strike, while the monster surely still stands on this tile.
        if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowSwordSheetAndParticles(enemy->column, enemy->row);
    }
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void SwordPoisoned::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // Set before the strike, which may already kill the monster. The Sword call then adds sound
    // and picture and goes on to the plain strike.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) EnemyOf(enemyObject)->SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsPoisoned);
    Sword::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void SwordCat::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // UP shifts a column, so of the stored tile the monster's column is what counts.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) QueueRowOrColumnMoveAtThisEnemy(*EnemyOf(enemyObject), Direction::UP);
    Sword::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

// ---- Clubs ------------------------------------------------------------------------------------

void Club::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false)) {
        PlayGameSound(GameSound::ClubHit);
        // Must come before the plain strike: the forecast compares the unspent numbers of monster
        // and club.
        QueueKnockBackOfThisEnemy(enemyObject, *EnemyOf(enemyObject), *this, KnockBack::Left);
    }
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void ClubDiscoverySpell::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false))
        if (BattleTurn* machine = BattleTurn::Find("ClubDiscoverySpell::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon")) {
            // The row is read once, before opening tiles changes the board, and the tiles are
            // opened before the blow falls.
            int32_t row = EnemyOf(enemyObject)->row;
            for (int32_t column = 0; column < BoardSize::columns; ++column) machine->OpenUndiscoveredTileAtThisCoordinate(column, row);
        }
    Club::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

// ---- Hammers ----------------------------------------------------------------------------------

void Hammer::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false)) PlayGameSound(GameSound::ThrowHitSound);
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void StoneHammerWanderer::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // Clears beside the monster rather than beside the hammer, and does so before the strike can
    // remove the monster.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) ClearClosedTilesBesideThisEnemy(*EnemyOf(enemyObject));
    Hammer::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

// ---- Hooks, whips and the lasso ----------------------------------------------------------------

void Hook::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // Down means towards row 0; the swap is with the neighbour there, if the monster survives.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) QueueKnockBackOfThisEnemy(enemyObject, *EnemyOf(enemyObject), *this, KnockBack::Down);
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void Whip::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false)) {
        PlayGameSound(GameSound::Whip);
        QueueKnockBackOfThisEnemy(enemyObject, *EnemyOf(enemyObject), *this, KnockBack::Up);
    }
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void WhipCharacter::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // Clearing comes first, then Whip queues the upward knock-back and strikes.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) ClearClosedTilesBesideThisEnemy(*EnemyOf(enemyObject));
    Whip::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void WhipLightning::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false)) {
        PlayGameSound(GameSound::Whip);
        // The chain leaves before the whip's own strike, so its value comes from unspent numbers:
        // whip 4 against monster 6 sends 4.
        SendLightningChainFromThisEnemy(enemyObject, GetAttackValue(enemyObject));
    }
    Whip::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

int32_t WhipLightning::GetAttackValue(SceneObject* enemyObject) { return DamageAgainstThisEnemy(enemyObject); }

void Lasso::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (ThisEnemyCanBeAttacked(enemyObject, false))
        QueueKnockBackOfThisEnemy(enemyObject, *EnemyOf(enemyObject), *this, KnockBack::ToTheBottomRow);
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

// ---- Scythes ----------------------------------------------------------------------------------

void Scythe::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // Played before any test, so a swing at something that is no monster is still heard.
    PlayGameSound(GameSound::Sythe);
    HitEnemyAndAjacentEnemies(enemyObject);
}

DamageType Scythe::GetDamageTypeOfThisWeapon() { return DamageType::Sword; }

// Hits the items left and right first and the chosen monster last. Just that last strike costs the
// scythe anything.
void Scythe::HitEnemyAndAjacentEnemies(SceneObject* enemyObject) {
    // Swung at something that is no monster, the scythe does nothing; a missing target is an error.
    if (enemyObject && !EnemyOf(enemyObject)) return;
    if (!ThisEnemyCanBeAttacked(enemyObject, true)) return;
    ItemBoard* data = ItemBoard::Find("Scythe::HitEnemyAndAjacentEnemies");
    Item* enemy = EnemyOf(enemyObject);
    // Copied before anything is hit, so the side tiles stay those beside the monster's original
    // place.
    int32_t column = enemy->column, row = enemy->row;
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowSytheSheetAndParticles(column, row);
    // Measured on the chosen monster and used for both sides: scythe 4 against monster 3 cuts each
    // neighbour for 3, whatever the neighbour's own number.
    int32_t damage = DamageAgainstThisEnemy(enemyObject);
    for (int32_t side : {column + 1, column - 1}) {
        SceneObject* object = data->GetItemObjectAtThisCoordinate(side, row);
        // A scythe swung from beside the monster does not cut itself.
        if (!object || object == gameObject()) continue;
        // Reaches any item, not just monsters, and skips the receive rule, so no charge comes
        // back. A closed tile ignores the cut because its own GetThisMuchDamage is empty.
        if (Item* item = object->GetComponent<Item>()) item->GetThisMuchDamage(damage, {0, 1}, GetDamageTypeOfThisWeapon());
    }
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

void ScytheCat::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // RIGHT shifts a row, so here the monster's row is what counts. It is queued before the swing
    // can kill the monster.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) QueueRowOrColumnMoveAtThisEnemy(*EnemyOf(enemyObject), Direction::RIGHT);
    Scythe::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

// ---- Fire wands -------------------------------------------------------------------------------

void FireWand::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    PlayGameSound(GameSound::FireWandFire);
    // An object that is no monster ends the shot quietly; a null target goes on to the next test,
    // which logs it.
    if (enemyObject && !EnemyOf(enemyObject)) return;
    if (!ThisEnemyCanBeAttacked(enemyObject, true)) return;
    ItemBoard* data = ItemBoard::Find("FireWand::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon");
    Item* enemy = EnemyOf(enemyObject);
    int32_t column = enemy->column, row = enemy->row;
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowFireWandShotAtThisCoordinate(column, row, Direction::UP);
    // Fixed by the first monster: wand 5 against monster 2 sends 2 up to the tiles above as well.
    int32_t damage = DamageAgainstThisEnemy(enemyObject);
    // The flame goes on up through two more tiles, burning the monsters there for free.
    for (int32_t above : {row + 1, row + 2}) {
        SceneObject* object = data->GetItemObjectAtThisCoordinate(column, above);
        // EnemyOf() takes null, so gaps and rows above the board are passed over. The receive rule
        // is used here, so trees catch fire and fire elements heal, but its answer is dropped and
        // the wand pays nothing for these hits.
        if (EnemyItem* monster = EnemyOf(object))
            monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, damage, {0, 1},
                                                                                                   DamageType::Fire);
    }
    // The plain strike asks GetDamageTypeOfThisWeapon(), so the chosen monster is struck with fire
    // too and its charge is paid by the wand.
    WeaponItem::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

DamageType FireWand::GetDamageTypeOfThisWeapon() { return DamageType::Fire; }

void FireWandLightning::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    // Sent before the flame, while monster and wand still have their full numbers.
    if (ThisEnemyCanBeAttacked(enemyObject, false)) SendLightningChainFromThisEnemy(enemyObject, GetAttackValue(enemyObject));
    FireWand::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(enemyObject);
}

int32_t FireWandLightning::GetAttackValue(SceneObject* enemyObject) { return DamageAgainstThisEnemy(enemyObject); }

// ---- Lightning spells -------------------------------------------------------------------------

void LightningSpell::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (!ThisEnemyCanBeAttacked(enemyObject, true)) return;
    PlayGameSound(GameSound::LightningGold);
    EnemyItem* enemy = EnemyOf(enemyObject);
    // Kept for the chain below. Spell 4 against monster 6 gives 4; asked again after the strike,
    // the numbers would be lower and the chain weaker.
    int32_t attack = GetAttackValue(enemyObject);
    Vector2 direction = DirectionTowardsThisEnemy(*enemy);
    int32_t dealt = enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, attack, direction,
                                                                                                        DamageType::Electricity);
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowLightHitEffectOnThisItem(enemyObject, false);
    // May use the spell up before the chain runs. That does no harm to the chain, which needs just
    // the target and the saved attack value.
    GetThisMuchDamage(dealt, direction * -1.0f, DamageType::EnemyClaws);
    // The struck monster stays readable until the frame ends, so the chain starts from its tile
    // even when the strike killed it.
    SendLightningChainFromThisEnemy(enemyObject, attack);
}

DamageType LightningSpell::GetDamageTypeOfThisWeapon() { return DamageType::Electricity; }
int32_t LightningSpell::GetAttackValue(SceneObject* enemyObject) { return DamageAgainstThisEnemy(enemyObject); }

int32_t LighntingSpellSkeletons::GetAttackValue(SceneObject* enemyObject) {
    int32_t value = DamageAgainstThisEnemy(enemyObject);
    // Can exceed both numbers: spell 4 against a skeleton of 3 gives 3 x 2 = 6, which the shared
    // receive rule cuts back to 3 for the skeleton itself.
    if (enemyObject && enemyObject->GetComponent<SkeletonCommon>()) value *= 2;
    return value;
}

int32_t LightningSpellMushroom::GetAttackValue(SceneObject* enemyObject) {
    int32_t value = DamageAgainstThisEnemy(enemyObject);
    // The test looks at the given target alone. Against a mushroom of 5, a spell of 2 gives 4.
    if (enemyObject && enemyObject->GetComponent<Mushroom>()) value *= 2;
    return value;
}

// ---- Poison bottles ---------------------------------------------------------------------------

void PoisonBottle::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (!ThisEnemyCanBeAttacked(enemyObject, true)) return;
    EnemyItem* enemy = EnemyOf(enemyObject);
    // Poisoned before the blow, so a monster that outlives the bottle's damage carries the effect
    // on.
    enemy->SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsPoisoned);
    PlayGameSound(GameSound::PoisonBottle);
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowPoisonExplosionAtThisCoordinate(enemy->column, enemy->row);
    int32_t damage = DamageAgainstThisEnemy(enemyObject);
    Vector2 direction = DirectionTowardsThisEnemy(*enemy);
    // Struck as Sword damage, so trees and mushrooms do not catch fire. The answer is ignored
    // because the bottle's cost is fixed below.
    enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, damage, direction, DamageType::Sword);
    // A thrown bottle is always used up, whatever the monster answered.
    GetThisMuchDamage(Health(), direction * -1.0f, DamageType::EnemyClaws);
}

void PoisonBottlePurple::AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(SceneObject* enemyObject) {
    if (!ThisEnemyCanBeAttacked(enemyObject, true)) return;
    EnemyItem* enemy = EnemyOf(enemyObject);
    PlayGameSound(GameSound::PoisonBottle);
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowPoisonExplosionAtThisCoordinate(enemy->column, enemy->row);
    // Brings the monster down to 1, or finishes one that has only 1; the bottle's number plays no part.
    int32_t targetHealth = enemy->Health();
    // Health 7 takes 6 and keeps 1; health 2 takes 1 and keeps 1. Health 1 would take 0 by the
    // same sum, so it is given 1 and dies.
    int32_t damage = targetHealth >= 2 ? targetHealth - 1 : 1;
    Vector2 direction = DirectionTowardsThisEnemy(*enemy);
    enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(thisItemType, damage, direction, DamageType::Sword);
    // Pays with the bottle's entire number, so one throw ends it whatever damage was dealt.
    GetThisMuchDamage(Health(), direction * -1.0f, DamageType::EnemyClaws);
}
