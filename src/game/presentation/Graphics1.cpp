/*
 * Turns requests for effects into copies of templates placed in the scene. A tile effect fetches
 * its template through Prefab and goes through OnTile, which counts the request before
 * PlacePrefabOnThisColumnAndRow makes the copy; effects at a world position go through AtWorld in
 * the same way. Callers then adjust the copy's rotation, colour or text, so they must allow for
 * null when a template is missing. Floating health numbers have their own path and their own
 * counter, and the hit flash runs as timed routines on a sprite the item already holds.
 */
#include "game/presentation/Graphics1.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Preferences.h"
#include "engine/Renderers.h"
#include "game/core/BattleScreen.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/CoinUpPrefab.h"
#include "game/presentation/LightningController.h"
#include "game/presentation/Movement.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"

// Off until a value has been saved. The preference is read at each call, so a change takes effect
// with the next effect that asks.
bool Graphics1::ReducedMotion() { return Preferences::GetInt(kReducedMotionKey, 0) != 0; }

void Graphics1::SetReducedMotion(bool reduced) {
    Preferences::SetInt(kReducedMotionKey, reduced ? 1 : 0);
    Preferences::Save();
}

// Does not touch effectsRequested; OnTile is the counted way in. Without a battle screen the copy
// gets no parent, and the tile position is then no longer relative to the board.
SceneObject* Graphics1::PlacePrefabOnThisColumnAndRow(const Template* prefab, int32_t column, int32_t row, float scale) {
    if (!prefab) return nullptr;
    BattleScreen* screen = BattleScreen::Instance();
    SceneObject* copy = Instantiate(prefab, screen ? screen->itemsHolder : nullptr);
    if (!copy) return nullptr;
    copy->localRotation = Quaternion::Identity();
    copy->localScale = {scale, scale, 1};
    // Puts the middle of column 2 at x = 0 and the line between rows 2 and 3 at y = 0: column 0,
    // row 0 lands on (-2, -2.5).
    copy->localPosition = {static_cast<float>(column) - 2.5f + 0.5f, static_cast<float>(row) - 3.0f + 0.5f, -10};
    return copy;
}

// Counts the request even when the template is missing and nothing appears, so the counter tells
// what was asked for, not what was drawn.
SceneObject* Graphics1::OnTile(const Template* prefab, int32_t column, int32_t row, float scale) {
    ++effectsRequested;
    return PlacePrefabOnThisColumnAndRow(prefab, column, row, scale);
}

SceneObject* Graphics1::AtWorld(const Template* prefab, Vector3 position) {
    ++effectsRequested;
    SceneObject* copy = prefab ? Instantiate(prefab) : nullptr;
    // Only x and y of the given position are used; the depth is fixed at -20 whatever the caller
    // passes.
    if (copy) copy->SetPosition({position.x, position.y, -20});
    return copy;
}

namespace {
PrefabsAndTextures* Pictures() { return PrefabsAndTextures::Instance(); }
// Takes the getter as a member pointer, so that the check for a missing PrefabsAndTextures
// instance is made here once instead of in each Show method.
const Template* Prefab(const Template* (PrefabsAndTextures::*get)()) {
    PrefabsAndTextures* pictures = Pictures();
    return pictures ? (pictures->*get)() : nullptr;
}
}  // namespace

void Graphics1::ShowFireImpactAtThisCoordinate(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetFireImpactPrefab), c, r); }
void Graphics1::ShowFireImplosionAtThisCoordinate(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetFireImplosionPrefab), c, r); }
void Graphics1::ShowBurningParticlesAtThisCoordinate(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetBurningParticlesPrefab), c, r); }
void Graphics1::ShowGenericItemExplosionAtThisCoordinate(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetGenericExplosionPrefab), c, r); }
void Graphics1::ShowPurpleOrbExplosion(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetPurpleOrbExplosion), c, r); }
void Graphics1::ShowPoisonExplosionAtThisCoordinate(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetPoisonExplosionPrefab), c, r); }
void Graphics1::ShowPoisonEffectAtThisCoordinate(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetPoisonEffectPrefab), c, r); }
void Graphics1::ShowBombExplosion(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetBombExplosionPrefab), c, r); }
void Graphics1::ShowSkeletonExplosion(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetSkeletonExplosionPrefab), c, r); }
void Graphics1::ShowTreeExplosion(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetTreeExplosionPrefab), c, r); }
void Graphics1::ShowWoodExplosion(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetWoodParticlesPrefab), c, r); }
void Graphics1::ShowUndiscoveredBreak1AtThisCoordinate(int32_t c, int32_t r) {
    OnTile(Prefab(&PrefabsAndTextures::GetUndiscoveredTileBreakEffect1), c, r);
}
void Graphics1::ShowSytheSheetAndParticles(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetSytheSheet), c, r, 0.9f); }
void Graphics1::ShowSwordSheetAndParticles(int32_t c, int32_t r) { OnTile(Prefab(&PrefabsAndTextures::GetSwordSheet), c, r, 1.4f); }

void Graphics1::ShowMonsterClawsSheetAndParticles(int32_t c, int32_t r) {
    // The quarter turn has to come after placing, because placing resets the rotation to identity.
    if (SceneObject* copy = OnTile(Prefab(&PrefabsAndTextures::GetSMonsterClawsSheet), c, r, 1.4f))
        copy->localRotation = Quaternion::EulerZ(90);
}

void Graphics1::ShowFireWandShotAtThisCoordinate(int32_t c, int32_t r, Direction direction) {
    if (SceneObject* copy = OnTile(Prefab(&PrefabsAndTextures::GetFireWandShotPrefab), c, r))
        copy->localRotation = Movement::GetQuaternionFromDirection(direction);
}

void Graphics1::ShowItemStandardColorExplosionAtThisCoordinate(int32_t c, int32_t r, Color color) {
    SceneObject* copy = OnTile(Prefab(&PrefabsAndTextures::GetItemColorExplosionPrefab), c, r);
    // Only emitters on direct children are coloured; one on the copy itself or deeper down keeps
    // the template's colour.
    if (!copy) return;
    // The burst takes the item's colour; it has not emitted yet (bursts come on the next frame).
    for (size_t i = 0; i < copy->childCount(); ++i)
        if (auto* emitter = copy->GetChild(i)->GetComponent<ParticleEmitter>()) emitter->startColor = color;
}

void Graphics1::ShowCoinUpPrefabWithThisTypeAndValue(int32_t c, int32_t r, ItemType type, int32_t value) {
    SceneObject* copy = OnTile(Prefab(&PrefabsAndTextures::GetCoinUpPrefab), c, r);
    auto* coinUp = copy ? copy->GetComponent<CoinUpPrefab>() : nullptr;
    if (!coinUp) return;
    // Without the pictures the template's own sprite stays, and the value below is still filled
    // in.
    if (coinUp->coinOrRubySpriteRenderer && Pictures())
        coinUp->coinOrRubySpriteRenderer->sprite = Pictures()->GetSpriteForTheItemOfThisType(type);
    std::string digits = std::to_string(value);
    if (coinUp->coinUpTextMesh) {
        coinUp->coinUpTextMesh->text = digits;
        // The same digits go into the text's child meshes, its shadows, which would otherwise keep
        // the template's text.
        for (size_t i = 0; i < coinUp->coinUpTextMesh->gameObject()->childCount(); ++i)
            if (auto* shadow = coinUp->coinUpTextMesh->gameObject()->GetChild(i)->GetComponent<TextMesh>()) shadow->text = digits;
    }
}

// Unlike the pop-up on the board, this one always shows the coin picture and writes only the main
// text, leaving any child texts alone.
void Graphics1::ShowCoinUpMenuPrefab(Vector3 position, int32_t value) {
    SceneObject* copy = AtWorld(Prefab(&PrefabsAndTextures::GetCoinUpPrefabForMenu), position);
    auto* coinUp = copy ? copy->GetComponent<CoinUpPrefab>() : nullptr;
    if (!coinUp) return;
    if (coinUp->coinOrRubySpriteRenderer && Pictures())
        coinUp->coinOrRubySpriteRenderer->sprite = Pictures()->GetSpriteForTheItemOfThisType(ItemType::Coin);
    if (coinUp->coinUpTextMesh) coinUp->coinUpTextMesh->text = std::to_string(value);
}

void Graphics1::ShowRecipeButtonEffect(Vector3 position) { AtWorld(Prefab(&PrefabsAndTextures::GetRecipeButtonPrefabEffect), position); }

void Graphics1::ShowCharacterHealingEffect() {
    // On the character wherever the battle screen puts it.
    BattleScreen* screen = BattleScreen::Instance();
    // The numbers are a fallback for when there is no screen or no character holder. The position
    // is read once and the copy has no parent, so it does not follow the character afterwards.
    Vector3 at = screen && screen->characterHolder ? screen->characterHolder->position() : Vector3(-1.15f, -2.66f, 0);
    ++effectsRequested;
    const Template* prefab = Prefab(&PrefabsAndTextures::GetCharacterHealingEffect);
    if (SceneObject* copy = prefab ? Instantiate(prefab) : nullptr) copy->SetPosition({at.x, at.y, -10});
}

void Graphics1::ShowLightHitEffectOnThisItem(SceneObject* itemObject, bool trueIfBlueFalseIfGold) {
    ++effectsRequested;
    Flash(itemObject, trueIfBlueFalseIfGold ? FlashBlue() : FlashGold());
}

// Blinks twice: on at once, off at 0.2 seconds, on again at 0.3 and off for good at 0.35. The four
// steps are separate routines that share only the overlay, and the last must be a hiding one or
// the overlay would stay lit. An item without the overlay is skipped.
void Graphics1::Flash(SceneObject* itemObject, Color colour) {
    auto* names = itemObject ? itemObject->GetComponent<ItemNamesHolder>() : nullptr;
    if (!names || !names->itemLightningEffectSprite) return;
    ObjectRef overlay(names->itemLightningEffectSprite);
    StartRoutine(FlashStep(overlay, 0, true, colour));
    StartRoutine(FlashStep(overlay, 0.2f, false, colour));
    StartRoutine(FlashStep(overlay, 0.3f, true, colour));
    StartRoutine(FlashStep(overlay, 0.35f, false, colour));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// overlay is looked up only after the wait, since the item can be destroyed in between.
Routine Graphics1::FlashStep(ObjectRef overlay, float delay, bool show, Color colour) {
    if (delay > 0) co_await WaitForSeconds(delay);
    SceneObject* object = overlay.get();
    if (!object) co_return;  // the item went meanwhile
    if (show)
        if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->color = colour;
    object->SetActive(show);
}

// Gives null for a change of 0 or a missing template. healthNumbersShown rises only once a copy
// exists, unlike effectsRequested, which counts requests.
SceneObject* Graphics1::FloatingNumber(SceneObject* parent, Vector3 worldPosition, int32_t change) {
    if (change == 0) return nullptr;
    const Template* prefab = Assets::LoadTemplate("Prefabs/VFX/HealthChangeNumber");
    SceneObject* copy = prefab ? Instantiate(prefab, parent) : nullptr;
    if (!copy) return nullptr;
    ++healthNumbersShown;
    copy->SetPosition(worldPosition);
    // The sign is written separately from the size: -3 becomes "-" and 3. Widening to 64 bits
    // before negating keeps the lowest 32-bit value from overflowing.
    std::string text = (change > 0 ? "+" : "-") + std::to_string(change > 0 ? static_cast<int64_t>(change) : -static_cast<int64_t>(change));
    Color colour = change > 0 ? HealthGained() : HealthLost();
    for (TextMesh* mesh : copy->GetComponentsInChildren<TextMesh>()) {
        mesh->text = text;
        if (mesh->gameObject()->name == "Value") mesh->color = colour;  // the shadow keeps its own
    }
    return copy;
}

void Graphics1::ShowHealthChangeOnThisItem(SceneObject* itemObject, int32_t column, int32_t row, int32_t change) {
    BattleScreen* screen = BattleScreen::Instance();
    SceneObject* holder = screen ? screen->itemsHolder : nullptr;
    if (!holder) return;
    // Over the upper part of the tile, clear of the item's own number in its lower right.
    Vector3 local{static_cast<float>(column) - 2.5f + 0.5f, static_cast<float>(row) - 3.0f + 0.7f, -12};
    // The tile position is local to the items' holder, but FloatingNumber sets a world position,
    // hence the conversion. Column 2, row 3 gives (0, 0.7), which is 0.2 above the tile's centre.
    FloatingNumber(holder, holder->TransformPoint(local), change);
    // Calls Flash directly, so a loss of health does not raise effectsRequested. A null item still
    // gets its number, just no flash.
    if (change < 0) Flash(itemObject, FlashStruck());
}

void Graphics1::ShowHealthChangeOnCharacter(int32_t change) {
    BattleScreen* screen = BattleScreen::Instance();
    SceneObject* character = screen ? screen->characterHolder : nullptr;
    if (!character) return;
    // Beside the portrait rather than on it, so it is not pulled about by the portrait's pops;
    // it goes with the battle screen when that is switched off.
    Vector3 at = character->position();
    FloatingNumber(character->parent(), {at.x + 0.3f, at.y + 0.05f, at.z - 12}, change);
}

void Graphics1::ShowYellowLightningFromThisItemToThisItem(SceneObject* from, SceneObject* to) {
    ++effectsRequested;
    if (!from || !to) return;
    if (LightningController* lightning = LightningController::Instance()) {
        Vector3 a = from->position(), b = to->position();
        // Both ends are moved by -5 in depth, while x and y stay on the two objects.
        lightning->FireLightningsFromHereToHere({a.x, a.y, a.z - 5}, {b.x, b.y, b.z - 5}, false);
    }
}

void Graphics1::ShowCameraShakeAnimation1() {
    ++effectsRequested;
    // Comes after the count, so a shake that is held back by reduced motion is still recorded as
    // requested.
    if (ReducedMotion()) return;
    NamesHolder* names = NamesHolder::Instance();
    SceneObject* holder = names ? names->cameraHolderForShakeAnimation : nullptr;
    if (auto* animation = holder ? holder->GetComponent<Animation>() : nullptr) {
        // Stopped first, so that a shake requested during another one does not meet a clip that is
        // still playing.
        animation->Stop();
        animation->Play("ShakeLeftRight");
    }
}

namespace {
// The rules below find the effects through this.
BattleEffects* FindGraphics1() { return Graphics1::Instance(); }
}  // namespace

// Registers a function instead of the instance itself, so this can be called before a Graphics1
// exists.
void Graphics1::InstallAsBattleEffects() { BattleEffects::SetFinder(&FindGraphics1); }
