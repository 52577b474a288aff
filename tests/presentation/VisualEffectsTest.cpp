// The visual effects in a running battle: each effect lands on its tile in front of the items,
// shows itself and removes itself; the coin pop-up, the hit flash, the lightning volley and bolt,
// the camera shake and the "reduced motion" preference.
#include <gtest/gtest.h>

#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Renderers.h"
#include "game/core/BattleScreen.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/CoinUpPrefab.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/Lightning.h"
#include "game/presentation/LightningController.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "support/StartedBattle.h"

namespace {
// Starts from a running battle and looks effects up by name among the children of the items'
// holder. Reduced motion is switched off before and after each test because it is a stored
// preference: left on, it would shrink the bursts and stop the shake in whichever test came next.
struct Effects : StartedBattle {
    Graphics1* graphics = nullptr;
    void SetUp() override {
        // The base set-up comes first, so that Graphics1 is asked for once the battle has been
        // prepared.
        StartedBattle::SetUp();
        graphics = Graphics1::Instance();
        Graphics1::SetReducedMotion(false);
    }
    void TearDown() override { Graphics1::SetReducedMotion(false); }
    SceneObject* Holder() const { return BattleScreen::Instance()->itemsHolder; }
    // The newest child of the items' holder with that name.
    SceneObject* Effect(const std::string& name) const {
        SceneObject* found = nullptr;
        // The loop does not stop at the first match, so a later child replaces an earlier one of
        // the same name. The result is null when there is no match, which the tests use to see
        // that an effect has gone.
        for (size_t i = 0; i < Holder()->childCount(); ++i)
            if (Holder()->GetChild(i)->name == name) found = Holder()->GetChild(i);
        return found;
    }
    // Adds up the live particles of the object and all its descendants, since an effect may spread
    // its emitters over child objects.
    int ParticlesUnder(SceneObject* object) const {
        int count = 0;
        if (auto* emitter = object->GetComponent<ParticleEmitter>()) count += static_cast<int>(emitter->particles().size());
        for (size_t i = 0; i < object->childCount(); ++i) count += ParticlesUnder(object->GetChild(i));
        return count;
    }
    // Searches the whole current scene, unlike Effect, which looks only at direct children of the
    // items' holder. Each comparison adds 1 or 0.
    int CountNamed(const std::string& name) const {
        int count = 0;
        Scene::Current()->ForEachObject([&](SceneObject* object) { count += object->name == name; });
        return count;
    }
};
}  // namespace

TEST_F(Effects, EveryTileEffectLandsOnItsTileShowsAndRemovesItself) {
    struct Case {
        // A pointer to the member function lets one loop drive all the effects that take a column
        // and a row.
        void (Graphics1::*show)(int32_t, int32_t);
        const char* name;
        float scale;
    };
    const Case cases[] = {
        {&Graphics1::ShowFireImpactAtThisCoordinate, "FireImpact", 1},
        {&Graphics1::ShowFireImplosionAtThisCoordinate, "FireImplosion", 1},
        {&Graphics1::ShowBurningParticlesAtThisCoordinate, "BurningParticles", 1},
        {&Graphics1::ShowGenericItemExplosionAtThisCoordinate, "GenericItemDeath", 1},
        {&Graphics1::ShowPurpleOrbExplosion, "PurpleOrbImpact", 1},
        {&Graphics1::ShowPoisonExplosionAtThisCoordinate, "PoisonExplosionPrefab", 1},
        {&Graphics1::ShowPoisonEffectAtThisCoordinate, "PoisonEffectPrefab", 1},
        {&Graphics1::ShowBombExplosion, "BombExplosionPrefab", 1},
        {&Graphics1::ShowSkeletonExplosion, "SkeletonExplosion", 1},
        {&Graphics1::ShowTreeExplosion, "TreeExplosion", 1},
        {&Graphics1::ShowWoodExplosion, "WoodParticles", 1},
        {&Graphics1::ShowUndiscoveredBreak1AtThisCoordinate, "UndiscoveredStoneBreak1", 1},
        {&Graphics1::ShowSytheSheetAndParticles, "Sythe_sheet_1_0", 0.9f},
        {&Graphics1::ShowSwordSheetAndParticles, "Sword_sheet_1_0", 1.4f},
        {&Graphics1::ShowMonsterClawsSheetAndParticles, "Monster_sheet_1_0", 1.4f},
    };
    for (const auto& c : cases) {
        // The counter runs on from case to case, so each call is measured against the value just
        // before it.
        int before = graphics->effectsRequested;
        (graphics->*c.show)(0, 0);
        EXPECT_EQ(graphics->effectsRequested, before + 1) << c.name;
        SceneObject* effect = Effect(c.name);
        ASSERT_TRUE(effect) << c.name;
        // Tile (0, 0) lies at (-2, -2.5) and tile (4, 5), used below, at (2, 2.5): one unit per
        // tile, with the board centred on the origin. The -10 in z brings the effect in front of
        // the items.
        EXPECT_EQ(effect->localPosition, Vector3(-2, -2.5f, -10)) << c.name;
        EXPECT_FLOAT_EQ(effect->localScale.x, c.scale) << c.name;
        // A few frames have to pass before the emitters have particles to count.
        game.Frames(3);
        EXPECT_GT(ParticlesUnder(effect), 0) << c.name << " shows nothing";
        game.Wait(2.0f);
        // Looks the effect up again by name, because the pointer taken earlier may refer to a
        // destroyed object by now.
        EXPECT_FALSE(Effect(c.name)) << c.name << " is still there";
    }
    graphics->ShowMonsterClawsSheetAndParticles(4, 5);
    SceneObject* claws = Effect("Monster_sheet_1_0");
    ASSERT_TRUE(claws);
    EXPECT_EQ(claws->localPosition, Vector3(2, 2.5f, -10));
    // A quarter turn has the z part sin(45°), about 0.707. The comparison goes through the
    // quaternion, so no angle has to be read back.
    EXPECT_NEAR(claws->localRotation.z, Quaternion::EulerZ(90).z, 1e-5);
    EXPECT_FALSE(Log::Contains("ERROR"));
}

TEST_F(Effects, TheCoinPopUpShowsTheGemAndTheValueAsDigits) {
    graphics->ShowCoinUpPrefabWithThisTypeAndValue(2, 3, ItemType::Ruby, 25);
    SceneObject* popUp = Effect("CoinUpPrefab");
    ASSERT_TRUE(popUp);
    auto* coinUp = popUp->GetComponent<CoinUpPrefab>();
    ASSERT_TRUE(coinUp);
    EXPECT_EQ(coinUp->coinUpTextMesh->text, "25");
    EXPECT_EQ(coinUp->coinOrRubySpriteRenderer->sprite, PrefabsAndTextures::Instance()->GetSpriteForTheItemOfThisType(ItemType::Ruby));
    // The height is noted before any time passes, as the pop-up starts moving with the first
    // frames. It is still there after 0.5 s and gone after 1.5 s.
    float start = popUp->localPosition.y;
    game.Wait(0.5f);
    EXPECT_GT(popUp->localPosition.y, start) << "it rises";
    game.Wait(1.0f);
    EXPECT_FALSE(Effect("CoinUpPrefab"));
}

TEST_F(Effects, TheHitFlashBlinksTwiceAndSurvivesItsItemGoing) {
    SceneObject* monster = At(1, 1);
    ASSERT_TRUE(monster);
    SceneObject* overlay = monster->GetComponent<ItemNamesHolder>()->itemLightningEffectSprite;
    graphics->ShowLightHitEffectOnThisItem(monster, true);
    game.Frames(1);
    EXPECT_TRUE(overlay->activeSelf());
    // The argument true selects the blue flash.
    EXPECT_EQ(overlay->GetComponent<SpriteRenderer>()->color, Graphics1::FlashBlue());
    // Following the waits, the overlay is on at the start, off by about 0.22 s, on again at about
    // 0.29 s and off for good by about 0.39 s. Changing the flash timing means moving these three
    // waits together.
    game.Wait(0.22f);
    EXPECT_FALSE(overlay->activeSelf());
    game.Wait(0.07f);
    EXPECT_TRUE(overlay->activeSelf());
    game.Wait(0.1f);
    EXPECT_FALSE(overlay->activeSelf());

    graphics->ShowLightHitEffectOnThisItem(monster, false);
    // The item goes while its flash is still running. The wait outlasts the whole flash, so a
    // later blink that touched the destroyed overlay would have time to show up in the log.
    Destroy(monster);
    game.Wait(0.5f);
    EXPECT_FALSE(Log::Contains("ERROR"));
}

TEST_F(Effects, AVolleyHasTwoToFourBoltsThatThinAndGo) {
    LightningController* lightning = LightningController::Instance();
    ASSERT_TRUE(lightning);
    // The number of bolts may differ from volley to volley, so twenty are fired to test the range.
    // The last argument alternates so that both kinds are covered.
    for (int volley = 0; volley < 20; ++volley) {
        lightning->FireLightningsFromHereToHere({0, 0, 0}, {1, 1, 0}, volley % 2 == 0);
        EXPECT_GE(lightning->lastVolleySize, 2);
        EXPECT_LE(lightning->lastVolleySize, 4);
    }
    game.Frames(1);
    int early = CountNamed("LightningPrefab");
    game.Wait(0.2f);
    EXPECT_GT(CountNamed("LightningPrefab"), early) << "one bolt of each volley comes 0.17 s late";
    // Counted from the shots this is about 1.4 s, which leaves even the bolts that came 0.17 s
    // late more than a second to fade.
    game.Wait(1.2f);
    EXPECT_EQ(CountNamed("LightningPrefab"), 0) << "bolts thin out and go in about a second";

    // Two items: the gold volley between their positions, each end 5 nearer the viewer.
    graphics->ShowYellowLightningFromThisItemToThisItem(At(0, 0), At(4, 5));
    game.Frames(2);
    EXPECT_GE(CountNamed("LightningPrefab"), 2);
}

TEST_F(Effects, ABoltZigZagsInSegmentsAroundTheAverage) {
    SceneObject* object = NewSceneObject("Bolt");
    object->AddComponent<LineRenderer>();
    auto* bolt = object->AddComponent<Lightning>();
    // The zigzag differs from one drawing to the next, so the limits are checked on thirty of
    // them, all drawn by the same component.
    for (int attempt = 0; attempt < 30; ++attempt) {
        bolt->DrawLightningFromHereToHere({0, 0, 3}, {0.5f, 0, 3}, 5);
        ASSERT_GE(bolt->listOfPoints.size(), 2u);
        // 101 points make 100 segments, an upper bound on a path that wanders towards its end.
        EXPECT_LE(bolt->listOfPoints.size(), 101u);
        // The ends are 0.5 apart and the last argument is 5, so an average segment is 0.5 / 5 =
        // 0.1. The limits below are half and one and a half times that, 0.05 and 0.15.
        EXPECT_FLOAT_EQ(bolt->averageLineLength, 0.1f);
        for (size_t i = 1; i < bolt->listOfPoints.size(); ++i) {
            float segment = Vector3::Distance(bolt->listOfPoints[i], bolt->listOfPoints[i - 1]);
            EXPECT_GE(segment, 0.05f - 1e-4f);
            EXPECT_LE(segment, 0.15f + 1e-4f);
            EXPECT_FLOAT_EQ(bolt->listOfPoints[i].z, bolt->zPosition);
        }
        // The path may stop short of the end point, but by no more than one average segment.
        EXPECT_LT(Vector3::Distance(bolt->listOfPoints.back(), bolt->endPoint), 0.1f + 1e-4f);
        EXPECT_EQ(bolt->shiftArray.size(), bolt->coordinatesArray.size());
    }
    // It thins: half its width after half its time.
    game.Wait(0.5f);
    // Half of the starting width is 0.075, so a bolt starts 0.15 wide. The tolerance allows for
    // the time being cut into frames.
    EXPECT_NEAR(bolt->currentLineThickness, 0.075f, 0.01f);
    EXPECT_NEAR(object->GetComponent<LineRenderer>()->startWidth, bolt->currentLineThickness, 1e-6f);
}

TEST_F(Effects, TheCameraShakesUnlessMotionIsReduced) {
    auto* shake = NamesHolder::Instance()->cameraHolderForShakeAnimation->GetComponent<Animation>();
    graphics->ShowCameraShakeAnimation1();
    EXPECT_EQ(shake->currentClipName(), "ShakeLeftRight");
    game.Wait(0.5f);
    EXPECT_FALSE(shake->isPlaying());

    Graphics1::SetReducedMotion(true);
    EXPECT_EQ(Preferences::GetInt(Graphics1::kReducedMotionKey), 1) << "stored with the other preferences";
    int before = graphics->effectsRequested;
    graphics->ShowCameraShakeAnimation1();
    // The counter records requests, so it rises even when reduced motion keeps the shake from
    // playing.
    EXPECT_EQ(graphics->effectsRequested, before + 1);
    EXPECT_FALSE(shake->isPlaying());

    // Bursts are smaller and shorter.
    graphics->ShowBombExplosion(2, 2);
    game.Frames(2);
    // Both explosions are counted two frames after their call, so the numbers compare like with
    // like. The wait that follows lets the first one disappear before the second is shown under
    // the same name.
    int reduced = ParticlesUnder(Effect("BombExplosionPrefab"));
    game.Wait(2.0f);
    Graphics1::SetReducedMotion(false);
    graphics->ShowBombExplosion(2, 2);
    game.Frames(2);
    EXPECT_LT(reduced, ParticlesUnder(Effect("BombExplosionPrefab")));
}
