/*
 * Gives every board item its default behaviour: its number, its status marks, its place and
 * picture on the board, and the two ways it leaves, by tap or by damage. Changes to the number go
 * through to the text meshes that the names holder keeps. A tap and a fatal hit both end by asking
 * the battle turn to replace the object with the type that GetNextItemTypeForThisType names, so a
 * subclass changes the outcome by overriding that or the effect and sound hooks. Column and row
 * must be set before placing, effects or opening neighbours, which all read them.
 */
#include "game/items/Item.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Follower.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/core/AnimationCalls.h"
#include "game/core/BattleEffects.h"
#include "game/core/BattleScreen.h"
#include "game/core/BoardMovement.h"
#include "game/core/GameSound.h"
#include "game/core/ItemPositions.h"
#include "game/items/BattleTurn.h"
#include "game/items/ItemNamesHolder.h"

// Null when the object carries no holder. Callers test for that, and the item then keeps its state
// without showing it.
ItemNamesHolder* Item::namesHolder() const { return gameObject()->GetComponent<ItemNamesHolder>(); }

namespace {
// The number's plate and danger mark (a Follower on the number's parent) sleep until the number's
// text or colour changes: these are the only places that write them.
void WakeWhatFollowsTheNumber(const TextMesh& number) {
    if (SceneObject* group = number.gameObject()->parent())
        if (auto* follower = group->GetComponent<Follower>()) follower->Wake();
}
}  // namespace

// A negative value is stored as 0. Reaching 0 here only changes the number; the death effect and
// the replacement belong to GetThisMuchDamage.
void Item::SetHealth(int32_t value) {
    health = value < 0 ? 0 : value;
    ShowHealthIfItShouldBeShown();
}

// Both marks go off before one is lit, so a burning item that becomes poisoned shows poison alone.
// The count restarts even when the same effect is set again.
void Item::SetThisTtemCurrentEffect(ItemCurrentEffect effect) {
    itemCurrentEffect = effect;
    numberOfTimesCurrentStatusHasBeenApplied = 0;
    HideCurrentEffects();
    ItemNamesHolder* names = namesHolder();
    if (!names) return;
    if (effect == ItemCurrentEffect::ItemIsBurning && names->fireEffectSpriteObject) names->fireEffectSpriteObject->SetActive(true);
    if (effect == ItemCurrentEffect::ItemIsPoisoned && names->poisonEffectSpriteObject)
        names->poisonEffectSpriteObject->SetActive(true);
}

// Touches only the marks; itemCurrentEffect stays, so a hidden status still does its damage after
// a merge.
void Item::HideCurrentEffects() {
    ItemNamesHolder* names = namesHolder();
    if (!names) return;
    if (names->fireEffectSpriteObject) names->fireEffectSpriteObject->SetActive(false);
    if (names->poisonEffectSpriteObject) names->poisonEffectSpriteObject->SetActive(false);
}

// The random wait, scaled by 2 seconds, keeps items that appear together from moving in step.
void Item::ShowIdleAnimationAfterRandomDelay() {
    if (ItemNamesHolder* names = namesHolder()) StopAnimation(names->spriteIdleAnimationHolder);
    float delay = 2.0f * Random::value();
    StartRoutine(ShowIdleAnimationAfterDelay(delay));
}

Routine Item::ShowIdleAnimationAfterDelay(float delay) {
    co_await WaitForSeconds(delay);
    // Looked up after the wait, not before it, because the wait spans frames. The animation type
    // is read here too, so a change made meanwhile counts.
    ItemNamesHolder* names = namesHolder();
    if (!names) co_return;
    if (itemIdleAnimationType == ItemIdleAnimationType::Breathing)
        StopAndPlayAnimation(names->spriteIdleAnimationHolder, "IdleBreathing");
    else if (itemIdleAnimationType == ItemIdleAnimationType::UpAndDown)
        StopAndPlayAnimation(names->spriteIdleAnimationHolder, "IdleUpAndDown");
}

void Item::ShowDeathEffectAndSound() {
    ShowDeathEffect();
    PlayDeathSound();
}

void Item::ShowActivationEffectAndSound() {
    ShowActivationEffect();
    PlayActivationSound();
}

void Item::ShowSnandardColorsDeathEffect() {
    Log::Write("showing color explosion");
    if (BattleEffects* graphics = BattleEffects::Find())
        graphics->ShowItemStandardColorExplosionAtThisCoordinate(column, row, thisItemColor);
}

void Item::PlaceThisItemAtTheCorrectPosition() {
    if (BattleScreen* screen = BattleScreen::Instance(); screen && screen->itemsHolder)
        gameObject()->SetParent(screen->itemsHolder, false);
    // Set after the parent, since a local position is measured from it.
    gameObject()->localPosition = ItemPositions::GetLocalPosV3ForThisColumnAndRow(column, row);
}

// The object itself stays at 1; an item's own scale goes on the inner holder, apart from the
// holders that the heal and hit animations move.
void Item::SetCorrectLocalScale() {
    gameObject()->localScale = {1, 1, 1};
    if (ItemNamesHolder* names = namesHolder(); names && names->spriteScaleHolder)
        names->spriteScaleHolder->localScale = GetCorrectScaleForThisItem();
}

// The depth is (6 - row) * -0.1: row 0 gets -0.6 and row 6 gets 0. The position is assigned, not
// added, so repeated calls do not drift.
void Item::PlaceItemSpriteAtTheCorrectLocalPosition() {
    ItemNamesHolder* names = namesHolder();
    if (!names) {
        Log::Write("ERROR! no item names holder attached");
        return;
    }
    // Lower rows sit nearer the viewer.
    if (names->spriteHolderForScaleAnimation)
        names->spriteHolderForScaleAnimation->localPosition =
            GetItemSpriteShift() + Vector3(0, 0, static_cast<float>(6 - row) * -0.1f);
}

void Item::WriteHealthTexts() {
    ItemNamesHolder* names = namesHolder();
    if (!names) return;
    std::string text = std::to_string(health);
    // Compare before the loop below writes the new text; afterwards the two would be equal and the
    // follower would sleep on.
    if (names->healthText && names->healthText->text != text) WakeWhatFollowsTheNumber(*names->healthText);
    for (TextMesh* mesh : {names->healthText, names->healthTextShadow, names->healthTextShadow2})
        if (mesh) mesh->text = text;
}

// Leaves the shadows' colour alone. An unchanged colour returns early, so the follower is not
// woken for nothing.
void Item::SetNumberColour(const Color& colour) {
    ItemNamesHolder* names = namesHolder();
    if (!names || !names->healthText || names->healthText->color == colour) return;
    names->healthText->color = colour;
    WakeWhatFollowsTheNumber(*names->healthText);
}

void Item::SetItemColor() { thisItemColor = Color::FromBytes(80, 80, 80); }
void Item::SetStartingEffect() { SetThisTtemCurrentEffect(ItemCurrentEffect::NoEffect); }
int32_t Item::GetInitialHealth() { return 1; }
void Item::SetIdleAnimationType() { itemIdleAnimationType = ItemIdleAnimationType::UpAndDown; }
void Item::ShowDeathEffect() { ShowSnandardColorsDeathEffect(); }
void Item::PlayDeathSound() { PlayGameSound(GameSound::DefaultItemActivation); }
void Item::ShowActivationEffect() { ShowSnandardColorsDeathEffect(); }
void Item::PlayActivationSound() { PlayGameSound(GameSound::DefaultItemActivation); }

// Leaves the number visible even if it was hidden before. Damage and healing call WriteHealthTexts
// directly, which keeps the visibility as it is.
void Item::ShowHealthIfItShouldBeShown() {
    ItemNamesHolder* names = namesHolder();
    if (!names || !names->healthText) return;
    names->healthText->gameObject()->SetActive(false);
    WriteHealthTexts();
    names->healthText->gameObject()->SetActive(true);
}

// Sits the picture a little below the tile's centre; items that turn about their centre override
// this with zero.
Vector3 Item::GetItemSpriteShift() { return {0, -0.26f, 0}; }
Vector3 Item::GetCorrectScaleForThisItem() { return {1, 1, 1}; }

// The component stays readable after asking for its own replacement: the object goes at the
// end of the frame, so column and row still name this tile.
void Item::ClickOnThisItem() {
    if (BattleTurn* machine = BattleTurn::Find("Item::ClickOnThisItem"))
        machine->ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(gameObject(), GetNextItemTypeForThisType());
    ShowActivationEffect();
    PlayActivationSound();
}

// Null leaves nothing in the item's place. A crystal returns Coin instead, and so becomes a coin
// both when tapped and when broken.
ItemType Item::GetNextItemTypeForThisType() { return ItemType::Null; }

void Item::GetThisMuchDamage(int32_t damageValue, Vector2 directionFromSourceToThisItem, DamageType) {
    Vector2 direction = directionFromSourceToThisItem.normalized();
    const int32_t before = health;
    // Stops at 0, and the figure shows the health really lost: 5 damage on 3 health shows -3, not
    // -5.
    health = health - damageValue > 0 ? health - damageValue : 0;
    WriteHealthTexts();
    if (health < before)
        if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowHealthChangeOnThisItem(gameObject(), column, row, health - before);
    if (health > 0) {
        ItemNamesHolder* names = namesHolder();
        BoardMovement* movement = BoardMovement::Find();
        if (names && names->spriteHolderForShiftAnimation && movement) {
            // A survivor's picture jolts 0.4 along the hit and returns. Only the inner holder
            // moves, so the object keeps its tile position; the direction was normalized, so
            // distance to the source does not matter.
            auto wayPoints = std::make_shared<std::vector<Vector3>>(
                std::vector<Vector3>{{0.4f * direction.x, 0.4f * direction.y, 0}, {0, 0, 0}});
            StartRoutine(movement->MoveObjectToListOfPositionsWithSetSpeed(ObjectRef(names->spriteHolderForShiftAnimation),
                                                                           wayPoints, 6, 0));
        }
        return;
    }
    // A broken item uses the death pair, not the activation pair, and never calls the gold or
    // recharge hooks, which is why a destroyed coin pays nothing.
    ShowDeathEffect();
    PlayDeathSound();
    if (BattleTurn* machine = BattleTurn::Find("Item::GetThisMuchDamage"))
        machine->ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(gameObject(), GetNextItemTypeForThisType());
}

// Healing has no upper limit here, and the direction and type are ignored.
void Item::GetThisMuchHealth(int32_t healing, Vector2, DamageType) {
    health += healing;
    WriteHealthTexts();
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowHealthChangeOnThisItem(gameObject(), column, row, healing);
    if (ItemNamesHolder* names = namesHolder()) StopAndPlayAnimation(names->spriteHolderForScaleAnimation, "ItemHealScale");
}

// Empty by default; coins and rubies call their own versions from the tap, before the default
// removal.
void Item::GiveGoldWhenActivatedOrMerged() {}
void Item::RechargePowersWhenActivatedOrMerged() {}
void Item::ExecuteLogicAfterNewTurn() {}

void Item::ExecuteStatusEffectAfterMerge() {
    BattleEffects* graphics = BattleEffects::Find();
    if (ThisTtemCurrentEffect() == ItemCurrentEffect::ItemIsBurning) {
        if (graphics) graphics->ShowFireImpactAtThisCoordinate(column, row);
        PlayGameSound(GameSound::FireWandHit);
        GetThisMuchDamage(1, {0, 1}, DamageType::Fire);
        // Still valid if that 1 damage broke the item, because the replaced object lasts until the
        // end of the frame.
        numberOfTimesCurrentStatusHasBeenApplied += 1;
    }
    if (ThisTtemCurrentEffect() == ItemCurrentEffect::ItemIsPoisoned) {
        if (graphics) graphics->ShowPoisonEffectAtThisCoordinate(column, row);
        PlayGameSound(GameSound::PoisonEffect);
        GetThisMuchDamage(1, {0, 1}, DamageType::Poison);
        numberOfTimesCurrentStatusHasBeenApplied += 1;
    }
}

ItemType Item::GetBombItemTypeIfThisItemIsAMine() { return ItemType::Null; }

void Item::OpenAjacentItemsInAllDirections() {
    BattleTurn* machine = BattleTurn::Find("Item::OpenAjacentItemsInAllDirections");
    if (!machine) return;
    // Copied first, so all four neighbours are counted from the same tile whatever an opening sets
    // off.
    int32_t c = column, r = row;
    machine->OpenUndiscoveredTileAtThisCoordinate(c + 1, r);
    machine->OpenUndiscoveredTileAtThisCoordinate(c, r + 1);
    machine->OpenUndiscoveredTileAtThisCoordinate(c - 1, r);
    machine->OpenUndiscoveredTileAtThisCoordinate(c, r - 1);
}

void Item::OpenLeftAndRightItem() {
    BattleTurn* machine = BattleTurn::Find("Item::OpenLeftAndRightItem");
    if (!machine) return;
    int32_t c = column, r = row;
    machine->OpenUndiscoveredTileAtThisCoordinate(c + 1, r);
    machine->OpenUndiscoveredTileAtThisCoordinate(c - 1, r);
}

// Does nothing without an object or when the object carries no Item.
void ItemAppearAnimation::ShowIdleAnimationAfterAppearing() {
    if (!itemObject) return;
    if (auto* item = itemObject->GetComponent<Item>()) item->ShowIdleAnimationAfterRandomDelay();
}
