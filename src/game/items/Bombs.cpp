/*
 * Carries a tap on a bomb through its effects, its blast on the shifted tiles, the mines and
 * finally the base item's click. The variants override either the pattern of shifts or what
 * happens at one shifted tile; the patterns reach the tile step through virtual calls, so an
 * override works for taps and mines alike. Targets are looked up on the board just before they are
 * hit, because an earlier hit may have removed or replaced an item.
 */
#include "game/items/Bombs.h"

#include <algorithm>
#include <cstddef>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/core/BattleEffects.h"
#include "game/core/BoardSize.h"
#include "game/core/GameSound.h"
#include "game/items/Coins.h"
#include "game/items/ItemBoard.h"
#include "game/items/ItemCreator.h"
#include "game/items/Monsters.h"
#include "game/items/Potions.h"
#include "game/progression/AchievementLogic.h"

namespace {
// Same value as CharacterID::ExplosionMaster.
constexpr int32_t kExplosionMasterID = 5;

Vector2 ShiftVector(int32_t colShift, int32_t rowShift) {
    return {static_cast<float>(colShift), static_cast<float>(rowShift)};
}
}  // namespace

// ---- Bomb ----

void Bomb::ClickOnThisItem() {
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->BombHasBeenExploded();
    ShowExplosionAndCameraShake();
    // The blast comes before the mines, so ActivateMines walks the board as the blast left it.
    DealDamageToCellsOrHealThem();
    ActivateMines();
    ItemBoard* data = ItemBoard::Find("Bomb::ClickOnThisItem");
    // Comes before the destroyed check below, so this character gains the 1 health even when a
    // mine has already removed the bomb.
    if (data && data->characterID == kExplosionMasterID) data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() + 1);
    // A mine going off next to the bomb can destroy it first; it has then already left the board
    // with its death effect and must not be removed a second time.
    if (gameObject()->IsDestroyPending()) return;
    Item::ClickOnThisItem();
}

void Bomb::ShowExplosionAndCameraShake() {
    PlayGameSound(GameSound::Bomb);
    if (BattleEffects* graphics = BattleEffects::Find()) {
        graphics->ShowBombExplosion(column, row);
        graphics->ShowCameraShakeAnimation1();
    }
}

void Bomb::DealDamageToCellsOrHealThem() {
    // Read once before the first hit, so all four tiles are hit with the same strength whatever
    // the hits do to this bomb.
    int32_t strength = Health();
    DealDamageToCellWithThisShiftCoordinates(0, 1, strength);
    DealDamageToCellWithThisShiftCoordinates(1, 0, strength);
    DealDamageToCellWithThisShiftCoordinates(-1, 0, strength);
    DealDamageToCellWithThisShiftCoordinates(0, -1, strength);
}

SceneObject* Bomb::ObjectAtShift(int32_t colShift, int32_t rowShift) const {
    ItemBoard* data = ItemBoard::Find("Bomb::ObjectAtShift");
    return data ? data->GetItemObjectAtThisCoordinate(column + colShift, row + rowShift) : nullptr;
}

void Bomb::DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) {
    SceneObject* object = ObjectAtShift(colShift, rowShift);
    Item* target = object ? object->GetComponent<Item>() : nullptr;
    if (!target) return;
    // Damage of 0 or less counts as 1. The shift goes along as a vector pointing from the bomb to
    // the target.
    target->GetThisMuchDamage(std::max(damage, 1), ShiftVector(colShift, rowShift), DamageType::Explosion);
}

void Bomb::HealItemWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t health) {
    SceneObject* object = ObjectAtShift(colShift, rowShift);
    Item* target = object ? object->GetComponent<Item>() : nullptr;
    if (!target) return;
    target->GetThisMuchHealth(std::max(health, 1), ShiftVector(colShift, rowShift), DamageType::Explosion);
}

void Bomb::PoisonThenDealDamageToCell(int32_t colShift, int32_t rowShift, int32_t damage) {
    SceneObject* object = ObjectAtShift(colShift, rowShift);
    if (!object) return;
    // The poison has to come before the blow, which may kill the monster and leave another object
    // on the tile.
    if (auto* monster = object->GetComponent<EnemyItem>()) monster->SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsPoisoned);
    // The qualified name switches off the virtual call. The poison classes override this method to
    // call the present one, so an unqualified call would recurse without end.
    Bomb::DealDamageToCellWithThisShiftCoordinates(colShift, rowShift, damage);
}

void Bomb::ActivateMines() {
    ItemBoard* data = ItemBoard::Find("Bomb::ActivateMines");
    if (!data) return;
    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int32_t c, int32_t r) {
        // The visit answers nothing, so every return in it skips just this tile and the walk goes
        // on, the one after the error below included.
        if (c == column && r == row) return;
        SceneObject* object = data->GetItemObjectAtThisCoordinate(c, r);
        Item* item = object ? object->GetComponent<Item>() : nullptr;
        if (!item) return;
        ItemType mineType = item->GetBombItemTypeIfThisItemIsAMine();
        if (mineType == ItemType::Null) return;

        // Taken from the monster before the bomb is attached and given to the bomb afterwards, so
        // the mine blasts with the monster's health as its strength.
        int32_t notedHealth = item->Health();
        // Marks where newly attached components begin: with 3 before and 4 after, the clean-up
        // below destroys only index 3.
        size_t componentsBefore = object->components().size();
        // The bomb joins the monster on the same object; the monster part stays, so the
        // removal still counts a killed monster.
        ITEMS::AddScriptToThisItemObjectWithThisType(object, mineType);
        Bomb* mine = object->GetComponent<Bomb>();
        if (!mine) {
            Log::Write("ERROR! there should be a bomb script attached to this mine");
            // Whatever was attached instead goes again, so the monster stays as it was.
            const auto& components = object->components();
            for (size_t index = componentsBefore; index < components.size(); ++index) Destroy(components[index].get());
            return;
        }
        // The blast counts its shifts from the bomb's own column and row, so the new bomb must be
        // given its tile before it goes off.
        data->PlaceThisItemAtThisCoordinate(*mine, c, r);
        mine->SetHealth(notedHealth);
        mine->ExplodeAsAMine();
    });
}

// The blast call is virtual, so a mine uses the pattern of the bomb type it was given.
// ActivateMines is left out, which keeps the walk that called this from starting nested walks over
// the same board.
void Bomb::ExplodeAsAMine() {
    Log::Write("exploding a mine");
    ShowExplosionAndCameraShake();
    DealDamageToCellsOrHealThem();
    // The bomb's next type is Null: the object is removed and no monster drop is made.
    Item::ClickOnThisItem();
}

// ---- the bomb variants ----

void BombSmart::DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) {
    // Empty tiles and items without an EnemyItem part are left alone. The base call looks the
    // object up again and applies the minimum of 1.
    SceneObject* object = ObjectAtShift(colShift, rowShift);
    if (!object || !object->GetComponent<EnemyItem>()) return;
    Bomb::DealDamageToCellWithThisShiftCoordinates(colShift, rowShift, damage);
}

void BombHealing::DealDamageToCellsOrHealThem() {
    int32_t strength = Health();
    HealItemWithThisShiftCoordinates(0, 1, strength);
    HealItemWithThisShiftCoordinates(1, 0, strength);
    HealItemWithThisShiftCoordinates(-1, 0, strength);
    HealItemWithThisShiftCoordinates(0, -1, strength);
}

void BombHealing::HealItemWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t health) {
    // Raised to at least 1 here because both the blow and the healing below use it.
    int32_t amount = std::max(health, 1);
    SceneObject* object = ObjectAtShift(colShift, rowShift);
    if (!object) return;
    if (object->GetComponent<EnemyItem>()) {
        Bomb::DealDamageToCellWithThisShiftCoordinates(colShift, rowShift, amount);
        // A monster the blow killed has left its drop on the tile; the drop is not healed.
        if (ObjectAtShift(colShift, rowShift) != object) return;
    }
    Item* target = object->GetComponent<Item>();
    if (!target) return;
    // These gain 1 whatever the strength: from a bomb of strength 6 a coin gets 1, while an item
    // with none of these parts gets 6.
    bool takesOnlyOne = object->GetComponent<Coin>() || object->GetComponent<HealingPotion>() || object->GetComponent<Bomb>();
    target->GetThisMuchHealth(takesOnlyOne ? 1 : amount, ShiftVector(colShift, rowShift), DamageType::Explosion);
}

void BombBig::DealDamageToCellsOrHealThem() {
    int32_t strength = Health();
    // Integer division drops the remainder: strength 7 gives 3. Strength 1 gives 0, which the
    // damage routine raises to 1, so the outer tiles are still hit.
    int32_t half = strength / 2;
    DealDamageToCellWithThisShiftCoordinates(0, 1, strength);
    DealDamageToCellWithThisShiftCoordinates(1, 0, strength);
    DealDamageToCellWithThisShiftCoordinates(-1, 0, strength);
    DealDamageToCellWithThisShiftCoordinates(0, -1, strength);
    DealDamageToCellWithThisShiftCoordinates(1, 1, half);
    DealDamageToCellWithThisShiftCoordinates(-1, 1, half);
    DealDamageToCellWithThisShiftCoordinates(1, -1, half);
    DealDamageToCellWithThisShiftCoordinates(-1, -1, half);
    DealDamageToCellWithThisShiftCoordinates(0, 2, half);
    DealDamageToCellWithThisShiftCoordinates(0, -2, half);
    DealDamageToCellWithThisShiftCoordinates(-2, 0, half);
    DealDamageToCellWithThisShiftCoordinates(2, 0, half);
}

void BombPoison::DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) {
    PoisonThenDealDamageToCell(colShift, rowShift, damage);
}

// The shifts reach five tiles each way, so a stick anywhere in the row covers all of it.
void Dynamite::DealDamageToCellsOrHealThem() {
    int32_t strength = Health();
    // Works outwards, right before left at each distance. A stick in column 1 hits columns 2, 0, 3
    // and 4 in that order; the other shifts fall outside the board and find nothing.
    for (int32_t step = 1; step <= 5; ++step) {
        DealDamageToCellWithThisShiftCoordinates(step, 0, strength);
        DealDamageToCellWithThisShiftCoordinates(-step, 0, strength);
    }
}

void Dynamite::OpenAjacentItemsInAllDirections() { OpenLeftAndRightItem(); }

// Changes only what happens at one tile; the row pattern is inherited from Dynamite and reaches
// this override through its virtual calls.
void DynamitePoison::DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) {
    PoisonThenDealDamageToCell(colShift, rowShift, damage);
}

// ---- the drops ----

void WaterDrop::ClickOnThisItem() { Item::ClickOnThisItem(); }

// Goes past Bomb's own click, as the water drop does, so a tap makes no explosion, sets off no
// mines and reports no exploded bomb.
void PoisonDrop::ClickOnThisItem() { Item::ClickOnThisItem(); }

// The drop's own tap does not lead here; this takes effect when the inherited blast pattern is run
// on the drop.
void PoisonDrop::DealDamageToCellWithThisShiftCoordinates(int32_t colShift, int32_t rowShift, int32_t damage) {
    PoisonThenDealDamageToCell(colShift, rowShift, damage);
}
