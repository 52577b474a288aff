/*
 * Builds the object tree that board items are copied from and records its parts in the
 * ItemNamesHolder on the top object, so that a part is reached through a field instead of a search
 * by name. Small helpers make one picture or text object each, and the main builder calls them
 * from the parent down, since a child is created under an existing parent. Nested holders keep
 * dragging, scaling and idle loops on separate transforms. Fixed pictures go through a small
 * static cache tied to the generation of the loaded sprites.
 */
#include "game/scene/ItemPrefab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/NumberBadge.h"
#include "game/presentation/PlaceholderArt.h"

namespace {
namespace Order = ItemPrefabSortingOrder;

// The template's pictures by their path constants: every item asks for the same ten, so each is
// looked up once while the loaded sprites stay as they are (the first ask still loads it at the
// same moment as before).
const std::shared_ptr<const Sprite>& PartSprite(const char* path) {
    // Both members are borrowed pointers: the path is the caller's constant, and the sprite points
    // at the reference that Assets returned, so an entry is usable only while the generation is
    // unchanged.
    struct Kept {
        const char* path;
        const std::shared_ptr<const Sprite>* sprite;
    };
    static std::vector<Kept> kept;
    static uint64_t keptGeneration = 0;
    // A new generation means the remembered references may no longer hold, so the list is emptied
    // before it is searched. At first the list is empty, so a generation of 0 needs no clearing.
    if (keptGeneration != Assets::LoadedSpritesGeneration()) {
        kept.clear();
        keptGeneration = Assets::LoadedSpritesGeneration();
    }
    // Compares addresses, not letters. The same text at another address is merely a miss: it is
    // looked up again and gets its own entry, with the right picture still returned.
    for (const Kept& entry : kept)
        if (entry.path == path) return *entry.sprite;
    const std::shared_ptr<const Sprite>& sprite = Assets::LoadedSprite(path);
    // Loading may have made other pictures and forgotten some; then keep nothing.
    if (keptGeneration == Assets::LoadedSpritesGeneration()) kept.push_back({path, &sprite});
    // The result is a reference, so callers should copy the shared pointer at once, as
    // AddSpriteObject does, and not hold the reference across a later load.
    return sprite;
}

// With no path the renderer starts without a picture, which suits parts whose picture depends on
// the level or the item. It returns the renderer; callers that only switch the part on and off
// take its gameObject() instead.
SpriteRenderer* AddSpriteObject(const char* name, SceneObject* parent, int sortingOrder, const char* spritePath = nullptr,
                                Vector3 localPosition = {}) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = localPosition;
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    if (spritePath) renderer->sprite = PartSprite(spritePath);
    return renderer;
}

TextMesh* AddNumberText(const char* name, SceneObject* parent, int sortingOrder, Color color, Vector3 localPosition) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = localPosition;
    auto* text = object->AddComponent<TextMesh>();
    text->fontSize = 30;
    // Font size times character size gives the text's size, here 30 x 0.01 = 0.3 units. Change
    // both together to alter the sharpness but not the size.
    text->characterSize = 0.01f;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    text->color = color;
    text->sortingOrder = sortingOrder;
    return text;
}

// The four lock arrows sit on the edges of the closed tile, each pointing outwards.
SpriteRenderer* AddLockArrow(const char* name, SceneObject* group, Vector3 localPosition, float degrees) {
    SpriteRenderer* arrow = AddSpriteObject(name, group, Order::kLocks, nullptr, localPosition);
    // The picture points up at 0 degrees and positive angles turn it to the left, hence -90 for
    // the right arrow and 90 for the left one.
    arrow->gameObject()->localRotation = Quaternion::EulerZ(degrees);
    return arrow;
}
}  // namespace

SceneObject* BuildItemPrefab(SceneObject* parent) {
    using namespace ItemPartSprites;
    SceneObject* root = NewSceneObject("ItemPrefab", parent);
    auto* names = root->AddComponent<ItemNamesHolder>();

    // The tile. Its picture and the lock pictures depend on the level and are set on creation.
    names->tileHolder = NewSceneObject("TileHolder", root);
    names->tileShadowSpriteObject = AddSpriteObject("TileShadow", names->tileHolder, Order::kTileShadow, kTileShadow, {0.03f, -0.05f, 0});
    names->tileSpriteObject = AddSpriteObject("Tile", names->tileHolder, Order::kTile);
    names->tileFlashingLayerForPowerActivation =
        AddSpriteObject("TileFlashingLayer", names->tileHolder, Order::kTileFlashingLayer, kTileFlashingLayer)->gameObject();
    // Switched off in the template, so a fresh copy starts without the flash until something turns
    // it on.
    names->tileFlashingLayerForPowerActivation->SetActive(false);
    names->tileDirectionArrowHolder = NewSceneObject("TileDirectionArrowHolder", names->tileHolder);
    AddSpriteObject("TileDirectionArrow", names->tileDirectionArrowHolder, Order::kTileDirectionArrow, kTileDirectionArrow);
    // Only the holder is switched off; the arrow inside stays active, so turning on the holder
    // alone is enough to show it.
    names->tileDirectionArrowHolder->SetActive(false);

    // The item picture and the holders its movements and animations act on.
    names->spriteHolderForShiftAnimation = NewSceneObject("SpriteHolderForShiftAnimation", root);
    names->spriteHolderForShiftAnimation->AddComponent<Animation>();  // the refused drag's shake
    names->spriteHolderForScaleAnimation = NewSceneObject("SpriteHolderForScaleAnimation", names->spriteHolderForShiftAnimation);
    names->spriteHolderForScaleAnimation->AddComponent<Animation>();
    // The animation component sits on the scale holder but is given the top object, so it can
    // reach the whole item from inside the tree.
    names->spriteHolderForScaleAnimation->AddComponent<ItemAppearAnimation>()->itemObject = root;
    names->shadow = AddSpriteObject("Shadow", names->spriteHolderForScaleAnimation, Order::kItemShadow, kItemShadow, {0, -0.04f, 0})->gameObject();
    names->spriteIdleAnimationHolder = NewSceneObject("SpriteIdleAnimationHolder", names->spriteHolderForScaleAnimation);
    names->spriteIdleAnimationHolder->AddComponent<Animation>();
    names->spriteScaleHolder = NewSceneObject("SpriteScaleHolder", names->spriteIdleAnimationHolder);
    names->itemSprite = AddSpriteObject("ItemSprite", names->spriteScaleHolder, Order::kItemSprite);
    names->itemLightningEffectSprite =
        AddSpriteObject("ItemLightningEffectSprite", names->spriteScaleHolder, Order::kLightningEffect, kLightningOverlay)->gameObject();
    names->itemLightningEffectSprite->SetActive(false);

    // The lock group hangs under the scale holder beside the item picture, so the arrows follow
    // the drag, the appear animation, the idle loop and the family's scale alike.
    names->undiscoveredTileLockGroup = NewSceneObject("UndiscoveredTileLockGroup", names->spriteScaleHolder);
    names->undiscoveredTileUp = AddLockArrow("UndiscoveredTileUp", names->undiscoveredTileLockGroup, {0, 0.4f, 0}, 0);
    names->undiscoveredTileRight = AddLockArrow("UndiscoveredTileRight", names->undiscoveredTileLockGroup, {0.4f, 0, 0}, -90);
    names->undiscoveredTileDown = AddLockArrow("UndiscoveredTileDown", names->undiscoveredTileLockGroup, {0, -0.4f, 0}, 180);
    names->undiscoveredTileLeft = AddLockArrow("UndiscoveredTileLeft", names->undiscoveredTileLockGroup, {-0.4f, 0, 0}, 90);
    names->undiscoveredTileLockGroup->SetActive(false);

    // Status effects and the contract marker stay with the picture when it is dragged.
    SceneObject* shift = names->spriteHolderForShiftAnimation;
    // Parented to the shift holder and not to the scale holder below it, so the effect follows a
    // drag but does not grow or bob with the picture.
    names->fireEffectSpriteObject = AddSpriteObject("FireEffectSprite", shift, Order::kMarkers, kFireEffect, {-0.34f, 0.02f, 0})->gameObject();
    names->fireEffectSpriteObject->SetActive(false);
    names->poisonEffectSpriteObject =
        AddSpriteObject("PoisonEffectSprite", shift, Order::kMarkers, kPoisonEffect, {-0.34f, 0.02f, 0})->gameObject();
    names->poisonEffectSpriteObject->SetActive(false);

    names->contractGroupHolder = NewSceneObject("ContractGroupHolder", shift);
    names->contractGroupHolder->localPosition = {-0.33f, 0.33f, 0};
    names->completedContractIcon = AddSpriteObject("CompletedContractIcon", names->contractGroupHolder, Order::kMarkers, kContractCompleted)->gameObject();
    names->completedContractIcon->SetActive(false);
    // This icon is left active while the completed one is switched off, so showing the group alone
    // gives the incomplete marker. Showing a completed contract means swapping the two icons as
    // well.
    names->incompleteContractIcon =
        AddSpriteObject("IncompleteContractIcon", names->contractGroupHolder, Order::kMarkers, kContractIncomplete)->gameObject();
    names->contractGroupHolder->SetActive(false);

    // The number, lower right, over two shadow copies offset down and to the right and a plate
    // that keeps it readable over any picture. Its group grows in with the picture.
    SceneObject* numberGroup = NewSceneObject("NumberGroup", shift);
    numberGroup->localPosition = {0.3f, -0.3f, 0};
    names->healthText = AddNumberText("HealthText", numberGroup, Order::kHealthText, Color::White(), {0, 0, 0});
    SceneObject* number = names->healthText->gameObject();
    auto* badge = numberGroup->AddComponent<NumberBadge>();
    badge->number = names->healthText;
    // The number group is a sibling of the scale holder and does not inherit its scale, so the
    // badge is told which object to follow.
    badge->followScaleOf = names->spriteHolderForScaleAnimation;
    badge->plate = AddSpriteObject("NumberPlate", number, Order::kNumberPlate, kNumberPlate, {0, -0.01f, 0})->gameObject();
    // Its position counts from the number, not from the tile: 0.3 - 0.31 puts it at about x =
    // -0.01 on the tile, left of the number, so sharing the number's sorting order does no harm.
    badge->deadlyMark = AddSpriteObject("DeadlyMark", number, Order::kHealthText, kDeadlyMark, {-0.31f, 0.02f, 0})->gameObject();
    badge->deadlyMark->localScale = {0.9f, 0.9f, 1};
    badge->deadlyMark->SetActive(false);
    names->healthTextShadow = AddNumberText("HealthTextShadow", number, Order::kHealthTextShadow, Color(0, 0, 0, 0.9f), {0.02f, -0.02f, 0});
    // The fainter copy lies twice as far out and one sorting order lower, so the two shadows and
    // the number stack as 9, 10 and 11 and the edge fades outwards.
    names->healthTextShadow2 = AddNumberText("HealthTextShadow2", number, Order::kHealthTextShadow2, Color(0, 0, 0, 0.4f), {0.04f, -0.04f, 0});
    return root;
}

// Registers the building function itself, not a finished tree; its parameter and return value must
// keep fitting what RegisterTemplate expects.
void RegisterItemPrefab() { Assets::RegisterTemplate("Prefabs/ItemPrefab", BuildItemPrefab); }
