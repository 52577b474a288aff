// The item template built in code and the clips its animations play.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "game/presentation/NumberBadge.h"
#include "support/BoardFixture.h"

namespace {
// Each test gets a fresh copy of the item template in root, with names pointing at the holder that
// lists its parts. The copy is made straight from the template and not through the board's
// creation, so what the tests see is the template's own state: which parts are hidden, how they
// nest, and where and in what order they are drawn. The later tests add an Item, or create a full
// one on the board, to follow the clips and the number badge through running frames.
struct ItemPrefab : ::testing::Test, ItemFixture {
    SceneObject* root = nullptr;
    ItemNamesHolder* names = nullptr;

    // The base classes are constructed first, so what ItemFixture sets up is in place before the
    // template is loaded. If no copy can be made, names stays null and the first test reports it.
    ItemPrefab() {
        root = Instantiate(Assets::LoadTemplate("Prefabs/ItemPrefab"));
        names = root ? root->GetComponent<ItemNamesHolder>() : nullptr;
    }

    // The components are dereferenced to reach their objects, so the caller must have checked them
    // for null first. The parts held as plain objects are passed on as they are and may still be
    // null.
    std::vector<SceneObject*> AllParts() const {
        return {names->healthText->gameObject(),
                names->healthTextShadow->gameObject(),
                names->healthTextShadow2->gameObject(),
                names->spriteHolderForShiftAnimation,
                names->spriteHolderForScaleAnimation,
                names->spriteScaleHolder,
                names->itemSprite->gameObject(),
                names->itemLightningEffectSprite,
                names->shadow,
                names->spriteIdleAnimationHolder,
                names->tileHolder,
                names->tileSpriteObject->gameObject(),
                names->tileShadowSpriteObject->gameObject(),
                names->tileFlashingLayerForPowerActivation,
                names->tileDirectionArrowHolder,
                names->undiscoveredTileLockGroup,
                names->undiscoveredTileUp->gameObject(),
                names->undiscoveredTileRight->gameObject(),
                names->undiscoveredTileLeft->gameObject(),
                names->undiscoveredTileDown->gameObject(),
                names->fireEffectSpriteObject,
                names->poisonEffectSpriteObject,
                names->contractGroupHolder,
                names->completedContractIcon,
                names->incompleteContractIcon};
    }
    // Pictures and texts keep their order in different components, so both are tried. The -100
    // stands for an object with neither: a number that lost its text would read -100 and fail
    // against the shadow beneath it.
    static int Order(SceneObject* object) {
        if (auto* sprite = object->GetComponent<SpriteRenderer>()) return sprite->sortingOrder;
        if (auto* text = object->GetComponent<TextMesh>()) return text->sortingOrder;
        return -100;
    }
};

TEST_F(ItemPrefab, EveryNamedPartIsFilledAndBelongsToTheCopy) {
    // These assertions cover the component pointers that AllParts follows, so they have to come
    // before the call to it.
    ASSERT_NE(names, nullptr);
    ASSERT_NE(names->healthText, nullptr);
    ASSERT_NE(names->healthTextShadow, nullptr);
    ASSERT_NE(names->healthTextShadow2, nullptr);
    ASSERT_NE(names->itemSprite, nullptr);
    ASSERT_NE(names->tileSpriteObject, nullptr);
    ASSERT_NE(names->tileShadowSpriteObject, nullptr);
    for (SpriteRenderer* lock : {names->undiscoveredTileUp, names->undiscoveredTileRight, names->undiscoveredTileLeft, names->undiscoveredTileDown})
        ASSERT_NE(lock, nullptr);
    std::vector<SceneObject*> parts = AllParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        ASSERT_NE(parts[i], nullptr) << "part " << i;
        // A reference that still pointed into the template, and not into this copy, would not be
        // below root and would fail here.
        EXPECT_TRUE(parts[i]->IsChildOf(root)) << parts[i]->name;
    }
    // Two copies share no parts.
    SceneObject* second = Instantiate(Assets::LoadTemplate("Prefabs/ItemPrefab"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetComponent<ItemNamesHolder>()->itemSprite, names->itemSprite);
    EXPECT_FALSE(second->GetComponent<ItemNamesHolder>()->itemSprite->gameObject()->IsChildOf(root));
}

TEST_F(ItemPrefab, TheAnimatedPartsCarryTheirComponents) {
    // The scale clip and the idle loop each have an Animation on their own holder, so starting one
    // does not replace the other.
    EXPECT_NE(names->spriteHolderForScaleAnimation->GetComponent<Animation>(), nullptr);
    EXPECT_NE(names->spriteIdleAnimationHolder->GetComponent<Animation>(), nullptr);
    auto* appear = names->spriteHolderForScaleAnimation->GetComponent<ItemAppearAnimation>();
    ASSERT_NE(appear, nullptr);
    // The back reference must lead to this copy's root, since the handover to the idle loop finds
    // the item through it.
    EXPECT_EQ(appear->itemObject, root);
    // The picture moves with the holders: shift, then scale, then idle, then the family's scale.
    EXPECT_TRUE(names->itemSprite->gameObject()->IsChildOf(names->spriteScaleHolder));
    EXPECT_TRUE(names->spriteScaleHolder->IsChildOf(names->spriteIdleAnimationHolder));
    EXPECT_TRUE(names->spriteIdleAnimationHolder->IsChildOf(names->spriteHolderForScaleAnimation));
    EXPECT_TRUE(names->spriteHolderForScaleAnimation->IsChildOf(names->spriteHolderForShiftAnimation));
    // The tile stays put while the picture jerks or is dragged.
    EXPECT_FALSE(names->tileHolder->IsChildOf(names->spriteHolderForShiftAnimation));
    // The shadows hide with the number.
    EXPECT_EQ(names->healthTextShadow->gameObject()->parent(), names->healthText->gameObject());
    EXPECT_EQ(names->healthTextShadow2->gameObject()->parent(), names->healthText->gameObject());
}

TEST_F(ItemPrefab, OptionalPartsStartHidden) {
    for (SceneObject* hidden : {names->itemLightningEffectSprite, names->tileFlashingLayerForPowerActivation, names->tileDirectionArrowHolder,
                                names->undiscoveredTileLockGroup, names->fireEffectSpriteObject, names->poisonEffectSpriteObject,
                                names->contractGroupHolder, names->completedContractIcon})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    // The incomplete icon is on in itself but hidden by its group, which starts off. Switching on
    // the group alone therefore shows an unfinished contract.
    for (SceneObject* shown : {names->tileHolder, names->shadow, names->healthText->gameObject(), names->incompleteContractIcon})
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
}

// Strict comparisons are used where two parts can overlap, because equal orders would leave it
// open which one is on top.
TEST_F(ItemPrefab, SortingOrdersLayerTileThenPictureThenMarkersThenNumber) {
    int tileShadow = Order(names->tileShadowSpriteObject->gameObject());
    int tile = Order(names->tileSpriteObject->gameObject());
    int flashing = Order(names->tileFlashingLayerForPowerActivation);
    int shadow = Order(names->shadow);
    int picture = Order(names->itemSprite->gameObject());
    int lightning = Order(names->itemLightningEffectSprite);
    // The upper arrow stands for the lock group in this chain.
    int lock = Order(names->undiscoveredTileUp->gameObject());
    int fire = Order(names->fireEffectSpriteObject);
    int contract = Order(names->incompleteContractIcon);
    int shadow2 = Order(names->healthTextShadow2->gameObject());
    int shadow1 = Order(names->healthTextShadow->gameObject());
    int number = Order(names->healthText->gameObject());
    EXPECT_LT(tileShadow, tile);
    EXPECT_LT(tile, flashing);
    EXPECT_LT(flashing, shadow);
    EXPECT_LT(shadow, picture);
    EXPECT_LT(picture, lightning);
    EXPECT_LT(lightning, lock);
    EXPECT_LT(lock, fire);
    // The fire effect and the contract icon may share one order, so this is the one comparison in
    // the chain that allows equality.
    EXPECT_LE(fire, contract);
    EXPECT_LT(contract, shadow2);
    EXPECT_LT(shadow2, shadow1);
    EXPECT_LT(shadow1, number);
}

TEST_F(ItemPrefab, TheLayoutFitsOneTile) {
    // The tile is one unit wide around the origin. World positions can be compared with it
    // directly because root was not moved onto a board tile.
    auto inTile = [](Vector3 p) { return p.x > -0.5f && p.x < 0.5f && p.y > -0.5f && p.y < 0.5f; };
    Vector3 number = names->healthText->gameObject()->position();
    EXPECT_TRUE(inTile(number));
    EXPECT_GT(number.x, 0.15f);  // lower right
    EXPECT_LT(number.y, -0.15f);
    Vector3 contract = names->contractGroupHolder->position();
    EXPECT_TRUE(inTile(contract));
    EXPECT_LT(contract.x, 0);  // upper left
    EXPECT_GT(contract.y, 0);
    // Each lock arrow sits on its edge, turned to point out of the tile.
    struct Arrow {
        SpriteRenderer* sprite;
        Vector3 at;
        float degrees;
    };
    for (const Arrow& arrow : {Arrow{names->undiscoveredTileUp, {0, 0.4f, 0}, 0}, Arrow{names->undiscoveredTileRight, {0.4f, 0, 0}, -90},
                               Arrow{names->undiscoveredTileDown, {0, -0.4f, 0}, 180}, Arrow{names->undiscoveredTileLeft, {-0.4f, 0, 0}, 90}}) {
        SceneObject* object = arrow.sprite->gameObject();
        EXPECT_EQ(object->localPosition, arrow.at) << object->name;
        // The unturned arrow points up, so turning (0, 1, 0) by the object's rotation gives its
        // direction. For the right arrow, -90 degrees gives (1, 0), which matches its place: 0.4 /
        // 0.4 = 1 and 0 / 0.4 = 0.
        Vector3 pointing = object->localRotation * Vector3(0, 1, 0);
        EXPECT_NEAR(pointing.x, arrow.at.x / 0.4f, 1e-4) << object->name;
        EXPECT_NEAR(pointing.y, arrow.at.y / 0.4f, 1e-4) << object->name;
    }
    // The tile and part pictures come with the template; the item and tile pictures on creation.
    EXPECT_NE(names->tileShadowSpriteObject->sprite, nullptr);
    EXPECT_NE(names->shadow->GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_NE(names->completedContractIcon->GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_NE(names->incompleteContractIcon->GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_NE(names->fireEffectSpriteObject->GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_NE(names->poisonEffectSpriteObject->GetComponent<SpriteRenderer>()->sprite, nullptr);
    // The item's picture depends on its type, so the template must leave it empty.
    EXPECT_EQ(names->itemSprite->sprite, nullptr);
}

TEST(ItemClips, TheFourClipsAreRegisteredWithTheirShapes) {
    // The clip registry is shared, so it is emptied first. The clips found below can then only
    // come from RegisterItemClips.
    AnimationClips::Clear();
    RegisterItemClips();
    auto appear = AnimationClips::Find("ItemAppearScale");
    ASSERT_NE(appear, nullptr);
    EXPECT_FALSE(appear->loop);
    ASSERT_EQ(appear->events.size(), 1u);
    // The single event sits at the very end of the clip, so the idle loop is not started while the
    // picture is still growing.
    EXPECT_FLOAT_EQ(appear->events[0].time, appear->length);
    for (const AnimationTrack& track : appear->tracks) {
        // Position belongs to the sprite shift; the clip only scales.
        EXPECT_TRUE(track.property == AnimatedProperty::ScaleX || track.property == AnimatedProperty::ScaleY);
        EXPECT_FLOAT_EQ(track.Sample(0), 0);
        // The clip does not loop, so its last sample is the scale that remains: it must be exactly
        // 1.
        EXPECT_FLOAT_EQ(track.Sample(appear->length), 1);
    }
    auto heal = AnimationClips::Find("ItemHealScale");
    ASSERT_NE(heal, nullptr);
    EXPECT_FALSE(heal->loop);
    for (const AnimationTrack& track : heal->tracks) {
        EXPECT_FLOAT_EQ(track.Sample(0), 1);
        // At 0.1 s the picture is swollen above its normal size. It must start and end at 1, or
        // each heal would leave a jump or a lasting change of size.
        EXPECT_GT(track.Sample(0.1f), 1);
        EXPECT_FLOAT_EQ(track.Sample(heal->length), 1);
    }
    for (const char* idle : {"IdleBreathing", "IdleUpAndDown"}) {
        auto clip = AnimationClips::Find(idle);
        ASSERT_NE(clip, nullptr) << idle;
        EXPECT_TRUE(clip->loop) << idle;
        EXPECT_GT(clip->length, 0) << idle;
    }
}

TEST_F(ItemPrefab, TheAppearClipsEventStartsTheIdleLoopOfTheHoldersItem) {
    SceneObject* bare = Instantiate(Assets::LoadTemplate("Prefabs/ItemPrefab"));
    ItemNamesHolder* bareNames = bare->GetComponent<ItemNamesHolder>();
    // The item is added by hand and only its idle type is set, so the clip that plays can come
    // from nothing but this field.
    root->AddComponent<Item>()->itemIdleAnimationType = ItemIdleAnimationType::Breathing;
    // Both copies play the same clip and reach the same event. The only difference between them is
    // the missing item, which the handler must tolerate.
    for (ItemNamesHolder* copy : {names, bareNames}) copy->spriteHolderForScaleAnimation->GetComponent<Animation>()->Play("ItemAppearScale");
    Frames(160);  // the clip, then at most 2 s of delay
    auto* idle = names->spriteIdleAnimationHolder->GetComponent<Animation>();
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_EQ(idle->currentClipName(), "IdleBreathing");
    // A copy without an item plays no idle loop.
    EXPECT_FALSE(bareNames->spriteIdleAnimationHolder->GetComponent<Animation>()->isPlaying());
}
// The badge sleeps between changes, so each writer of what it follows must wake it: a change it
// missed would leave the plate, the mark or the grow-in scale behind the number and the picture.
TEST_F(ItemPrefab, TheNumberBadgeFollowsEveryWriterOfTheNumberAndTheScale) {
    SceneObject* object = CreateWithHealth(2, 2, ItemType::StoneMonster1, 7);
    ItemNamesHolder* item = NamesOf(object);
    ASSERT_NE(item, nullptr);
    // The badge is on the parent of the number, so scaling the badge scales the number and its
    // shadows with it.
    auto* badge = item->healthText->gameObject()->parent()->GetComponent<NumberBadge>();
    ASSERT_NE(badge, nullptr);
    // The danger colour is 230, 72 and 46 out of 255: 230 / 255 = 0.9019608. The mark is compared
    // by equality, so these digits must match the colour the badge tests for.
    const Color danger{0.9019608f, 0.28235295f, 0.18039216f, 1}, calm{0.8117647f, 0.7764706f, 0.72156864f, 1};
    auto* scaleAnimation = item->spriteHolderForScaleAnimation->GetComponent<Animation>();
    struct Case {
        const char* change;
        std::function<void()> write;
    };
    // The order matters, since each write starts from what the one before left. Four digits drop
    // back to one, danger returns to calm, and the appear clip comes last because it leaves the
    // scale below 1 for the check after the loop.
    const Case cases[] = {
        {"more digits", [&] { ItemOf(object)->SetHealth(1234); }},
        {"the danger colour", [&] { ItemOf(object)->SetNumberColour(danger); }},
        {"fewer digits", [&] { ItemOf(object)->SetHealth(5); }},
        {"the calm colour", [&] { ItemOf(object)->SetNumberColour(calm); }},
        {"a heal's scale", [&] { ItemOf(object)->GetThisMuchHealth(3, {0, 1}, DamageType::Sword); }},
        {"the appear scale begun", [&] { scaleAnimation->Play("ItemAppearScale"); }},
    };
    Frames(120);  // the creation's appear clip has ended and the badge has gone to sleep
    for (const Case& c : cases) {
        c.write();
        // Two frames are all a change gets to wake the badge and be drawn, so a badge that stays
        // asleep is caught here.
        Frames(2);
        const TextMesh& number = *item->healthText;
        const float digits = static_cast<float>(number.text.size());
        // The plate grows by 0.28 for each character: "1234" gives 0.35 + 0.28 * 4 = 1.47 and "5"
        // gives 0.63.
        EXPECT_FLOAT_EQ(badge->plate->localScale.x, 0.35f + 0.28f * digits) << c.change;
        EXPECT_EQ(badge->deadlyMark->activeSelf(), number.color == danger) << c.change;
        // The heal clip swells the picture above 1, but the badge stops at its normal size. The
        // height alone drives both of its axes.
        const float scale = std::clamp(item->spriteHolderForScaleAnimation->localScale.y, 0.0f, 1.0f);
        EXPECT_EQ(badge->gameObject()->localScale, Vector3(scale, scale, 1)) << c.change;
    }
    // This guards the last case: if the scale were already back at 1, the loop would not have
    // shown the badge following a growing picture.
    EXPECT_LT(badge->gameObject()->localScale.y, 1) << "the appear clip is still growing the picture";
    // The appear clip has time to end here, and the badge must follow it to the end: falling
    // asleep early would leave it slightly too small.
    Frames(60);
    EXPECT_EQ(badge->gameObject()->localScale, Vector3(1, 1, 1));
}
}  // namespace
