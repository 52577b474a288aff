/*
 * Builds visual effects in code and registers them under asset paths: particle bursts, weapon
 * slashes, coin pop-ups, health numbers, a lightning bolt and a guided sparkle.
 * RegisterEffectTemplates stores paintings, animation clips and builder functions; a builder runs
 * later with a parent and returns the root of a new object tree. Builders find pictures and clips
 * by the strings used at registration, so both ends must change together. Graphics1::ReducedMotion
 * is read while building, not while registering. Sorting orders run from 60 for bursts to 67 for
 * health numbers, keeping texts above particles.
 */
#include "game/presentation/EffectTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "game/presentation/CleanUpBehaviours.h"
#include "game/presentation/CoinUpPrefab.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/GuidedParticleWithTarget.h"
#include "game/presentation/Lightning.h"
#include "game/presentation/RiseAndFade.h"

namespace {
// The registration calls fill this struct by position, so reordering the fields would silently
// turn sizes into speeds or lifetimes. For example {fire, 16, 0.14f, 2.6f, 0.5f, -1} means 16
// particles of size 0.14, speed 2.6, lifetime 0.5 and gravity -1.
struct Burst {
    Color colour;
    int count = 12;
    float size = 0.12f;
    float speed = 2;
    float lifetime = 0.6f;
    float gravity = 3;
};

Color Rgb(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

// One emitter per layer; the object goes once the longest layer has faded.
SceneObject* BuildBursts(SceneObject* parent, const std::string& name, const std::vector<Burst>& layers) {
    SceneObject* root = NewSceneObject(name, parent);
    bool reduced = Graphics1::ReducedMotion();
    float longest = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Burst& layer = layers[i];
        SceneObject* object = NewSceneObject(name + " " + std::to_string(i), root);
        object->SetActive(false);  // set up first, emitted when switched on
        auto* emitter = object->AddComponent<ParticleEmitter>();
        emitter->startColor = layer.colour;
        // Halving is whole-number division, and the floor of 1 keeps a single-particle layer
        // visible, since 1 / 2 gives 0. A layer of 16 emits 8.
        emitter->burstCount = reduced ? std::max(1, layer.count / 2) : layer.count;
        emitter->startSize = layer.size;
        // Reduced motion shrinks the spread too: speed 2.6 for 0.5 s covers 1.3 units, but 1.56
        // for 0.25 s covers 0.39, gravity aside.
        emitter->startSpeed = reduced ? layer.speed * 0.6f : layer.speed;
        emitter->startLifetime = reduced ? layer.lifetime * 0.5f : layer.lifetime;
        emitter->gravity = layer.gravity;
        emitter->sortingOrder = 60;
        // Uses the emitter's lifetime, already halved under reduced motion, with a 30% margin. The
        // bomb's smoke lasts 0.9 s, so longest becomes 1.17 and the root is destroyed after 1.22
        // s.
        longest = std::max(longest, emitter->startLifetime * 1.3f);
        object->SetActive(true);
    }
    root->AddComponent<KillAfterTimer>()->seconds = longest + 0.05f;
    return root;
}

void RegisterBursts(const std::string& path, std::vector<Burst> layers) {
    // Keeps the part after the last slash, so "Prefabs/VFX/Particles/TreeExplosion" gives
    // TreeExplosion. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    std::string name = path.substr(path.rfind('/') + 1);
    Assets::RegisterTemplate(path, [name, layers](SceneObject* parent) { return BuildBursts(parent, name, layers); });
}

// A crescent: the slash's trail, bright at its middle and thinning to its tips.
std::shared_ptr<Sprite> PaintSlash(Color colour) {
    const int w = 128, h = 64;
    return PaintedSprite(w, h, 128, [colour](Image& image) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float fx = (x + 0.5f - w / 2.0f) / (w / 2.0f), fy = (y + 0.5f) / h;
                // A slightly stretched distance from a point just outside the picture, at fx 0 and
                // fy 1.05. The crescent follows the curve where it equals 0.8, which crosses the
                // middle column near fy 0.29.
                float outer = std::sqrt(fx * fx * 0.9f + (fy - 1.05f) * (fy - 1.05f) * 1.1f);
                // The band is 1 on the curve and falls to 0 at the half-width, which shrinks from
                // 0.15 in the middle to about 0.03 at the picture's sides. The divisor therefore
                // stays positive.
                float band = 1 - std::fabs(outer - 0.8f) / (0.14f * (1 - std::fabs(fx) * 0.85f) + 0.01f);
                if (band <= 0 || fy > 0.9f) continue;
                Color c = colour;
                // The factor 1.6 gives a solid core, at full strength from band 0.625 upwards, and
                // a soft rim. The second factor dims the tips, to 0.52 at fx 0.8.
                c.a = std::fmin(1.0f, band * 1.6f) * (1 - std::fabs(fx) * 0.6f);
                image.rgba[static_cast<size_t>(y * w + x)] = RgbaPixel(c);
            }
    });
}

std::shared_ptr<Sprite> PaintSpark() {
    const int s = 32;
    return PaintedSprite(s, s, 100, [](Image& image) {
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                float dx = std::fabs(x + 0.5f - s / 2.0f) / (s / 2.0f), dy = std::fabs(y + 0.5f - s / 2.0f) / (s / 2.0f);
                // The product dx * dy is near 0 along the axes and large on the diagonals, which
                // turns a round glow into four rays. At dx = dy = 0.2 the value is about 0.24, but
                // about 0.72 at the same distance along an axis.
                float star = std::fmax(0.0f, 1 - (dx * dy * 12 + std::sqrt(dx * dx + dy * dy)));
                image.rgba[static_cast<size_t>(y * s + x)] = RgbaPixel(Color(1, 0.93f, 0.6f, std::fmin(1.0f, star * 2)));
            }
    });
}

// Painted once in the process when first asked for, and then shared by every scene.
void RegisterOnce(const std::string& path, std::function<std::shared_ptr<Sprite>()> paint) {
    Assets::RegisterPainting(path, std::move(paint));
}

// A slash: the crescent sweeps across the tile, grows and fades in a quarter of a second, with
// a few sparks.
void RegisterSheet(const std::string& path, const std::string& picture, Color sparks) {
    std::string name = path.substr(path.rfind('/') + 1);
    Assets::RegisterTemplate(path, [name, picture, sparks](SceneObject* parent) {
        SceneObject* root = NewSceneObject(name, parent);
        SceneObject* sweep = NewSceneObject("Sweep", root);
        auto* sprite = sweep->AddComponent<SpriteRenderer>();
        sprite->sprite = Assets::LoadSprite(picture);
        sprite->sortingOrder = 61;
        sweep->AddComponent<Animation>()->Play("SlashSweep");
        BuildBursts(root, "Sparks", {{sparks, 6, 0.06f, 2.2f, 0.3f, 0}});
        // Outlasts both parts: the sweep has faded at 0.25 s, and the sparks, with the margin of
        // BuildBursts, are done by 0.39 s. A longer SlashSweep clip needs a longer time here.
        root->AddComponent<KillAfterTimer>()->seconds = 0.4f;
        return root;
    });
}

// The picture and the value stay blank here and are exposed through the CoinUpPrefab fields.
// textHeight changes only the text; the picture keeps its scale of 0.5.
SceneObject* BuildCoinUp(SceneObject* parent, const std::string& name, float textHeight) {
    SceneObject* root = NewSceneObject(name, parent);
    auto* coinUp = root->AddComponent<CoinUpPrefab>();
    SceneObject* picture = NewSceneObject("CoinOrRuby", root);
    picture->localPosition = {-0.22f, 0, 0};
    picture->localScale = {0.5f, 0.5f, 1};
    coinUp->coinOrRubySpriteRenderer = picture->AddComponent<SpriteRenderer>();
    coinUp->coinOrRubySpriteRenderer->sortingOrder = 62;
    SceneObject* text = NewSceneObject("Value", root);
    text->localPosition = {0.1f, 0, 0};
    auto* mesh = text->AddComponent<TextMesh>();
    mesh->fontSize = 32;
    mesh->characterSize = textHeight / 32.0f;
    mesh->color = Rgb(255, 214, 90);
    mesh->anchor = TextAnchor::MiddleLeft;
    mesh->alignment = TextAlignment::Left;
    mesh->sortingOrder = 63;
    // Hangs under the text so that it moves along, one order lower to be drawn behind.
    // coinUpTextMesh points to the front mesh only.
    SceneObject* shadow = NewSceneObject("ValueShadow", text);
    shadow->localPosition = {0.03f, -0.03f, 0};
    auto* shadowMesh = shadow->AddComponent<TextMesh>();
    shadowMesh->fontSize = 32;
    shadowMesh->characterSize = mesh->characterSize;
    shadowMesh->color = Rgb(20, 14, 10, 220);
    shadowMesh->anchor = TextAnchor::MiddleLeft;
    shadowMesh->alignment = TextAlignment::Left;
    shadowMesh->sortingOrder = 62;
    coinUp->coinUpTextMesh = mesh;
    auto* rise = root->AddComponent<RiseAndFade>();
    rise->rise = Graphics1::ReducedMotion() ? 0.2f : 0.7f;
    return root;
}

TextMesh* NumberText(SceneObject* object, float height, Color colour, int sortingOrder) {
    auto* mesh = object->AddComponent<TextMesh>();
    mesh->fontSize = 32;
    // Font size times character size gives the height, 32 * 0.008125 = 0.26, so the divisor must
    // change with fontSize.
    mesh->characterSize = height / 32.0f;
    mesh->color = colour;
    mesh->fontIndex = 2;  // the bold face
    mesh->sortingOrder = sortingOrder;
    return mesh;
}

// A health change: the number in bold over a dark shadow, popping in and floating up. Its size is
// in world units, so it reads the same on the board and beside the character. The colour is set
// by Graphics1 (red for a loss, green for a gain).
SceneObject* BuildHealthChangeNumber(SceneObject* parent) {
    SceneObject* root = NewSceneObject("HealthChangeNumber", parent);
    if (parent) {
        Vector3 scale = parent->lossyScale();
        // Cancels the parent's total scale: under a parent scaled 0.6 the root gets about 1.667.
        // With a zero scale the division is skipped and the root keeps its default.
        if (scale.x != 0 && scale.y != 0) root->localScale = {1 / scale.x, 1 / scale.y, 1};
    }
    SceneObject* value = NewSceneObject("Value", root);
    NumberText(value, 0.26f, Color::White(), 67);
    SceneObject* shadow = NewSceneObject("ValueShadow", value);
    shadow->localPosition = {0.025f, -0.025f, 0};
    NumberText(shadow, 0.26f, Rgb(20, 10, 10, 230), 66);
    bool reduced = Graphics1::ReducedMotion();
    auto* rise = root->AddComponent<RiseAndFade>();
    rise->rise = reduced ? 0.1f : 0.45f;
    rise->lifetime = reduced ? 0.8f : 1.0f;
    rise->holdFraction = 0.5f;
    // The pop animates value rather than root, whose scale already compensates for the parent and
    // would be overwritten by the clip. The shadow is a child of value and pops with it.
    if (!reduced) value->AddComponent<Animation>()->Play("HealthChangePop");
    return root;
}
}  // namespace

void RegisterEffectTemplates() {
    RegisterOnce("Textures/Effects/SlashSword", [] { return PaintSlash(Rgb(235, 245, 255)); });
    RegisterOnce("Textures/Effects/SlashScythe", [] { return PaintSlash(Rgb(200, 180, 255)); });
    RegisterOnce("Textures/Effects/SlashClaws", [] { return PaintSlash(Rgb(255, 90, 70)); });
    RegisterOnce("Textures/Effects/Spark", PaintSpark);

    auto sweep = std::make_shared<AnimationClip>();
    sweep->name = "SlashSweep";
    // Turns the crescent by 90 degrees in 0.22 s while it grows; the alpha track below reaches 0
    // at 0.25 s, just after the movement ends.
    sweep->Track("", AnimatedProperty::RotationZ, {{0, 50}, {0.22f, -40}});
    sweep->Track("", AnimatedProperty::ScaleX, {{0, 0.5f}, {0.12f, 1.1f}, {0.22f, 1.2f}});
    sweep->Track("", AnimatedProperty::ScaleY, {{0, 0.5f}, {0.12f, 1.1f}, {0.22f, 1.2f}});
    sweep->Track("", AnimatedProperty::ColorA, {{0, 1}, {0.1f, 1}, {0.25f, 0}});
    AnimationClips::Register(sweep);
    auto pop = std::make_shared<AnimationClip>();
    pop->name = "HealthChangePop";
    // Both axes share the same keys, so the digits keep their proportions, and the overshoot to
    // 1.3 settles at 1.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        pop->Track("", axis, {{0, 0.4f}, {0.1f, 1.3f}, {0.2f, 1}});
    AnimationClips::Register(pop);
    auto shake = std::make_shared<AnimationClip>();
    shake->name = "ShakeLeftRight";
    // Each swing is smaller than the last, and the track ends at 0 where it began, so a finished
    // shake leaves no sideways offset.
    shake->Track("", AnimatedProperty::PositionX, {{0, 0}, {0.04f, 0.07f}, {0.1f, -0.06f}, {0.16f, 0.04f}, {0.22f, -0.02f}, {0.28f, 0}});
    AnimationClips::Register(shake);

    const Color fire = Rgb(255, 130, 30), flame = Rgb(255, 220, 90), smoke = Rgb(70, 60, 60, 180);
    const Color poison = Rgb(110, 210, 70, 200), bone = Rgb(232, 226, 204), wood = Rgb(150, 100, 55);
    RegisterBursts("Prefabs/VFX/Particles/Fire/FireImpact", {{fire, 16, 0.14f, 2.6f, 0.5f, -1}, {flame, 8, 0.1f, 1.4f, 0.35f, -2}});
    RegisterBursts("Prefabs/VFX/Particles/Fire/FireImplosion", {{flame, 14, 0.1f, 1.0f, 0.5f, -3}, {fire, 10, 0.16f, 0.6f, 0.7f, -2}});
    RegisterBursts("Prefabs/VFX/Particles/Fire/BurningParticles", {{fire, 8, 0.1f, 0.5f, 0.8f, -2.5f}, {smoke, 4, 0.18f, 0.3f, 1.0f, -1}});
    RegisterBursts("Prefabs/VFX/Particles/Fire/FireWandShot", {{flame, 10, 0.1f, 3.5f, 0.35f, 0}, {fire, 10, 0.14f, 2.0f, 0.45f, 0}});
    RegisterBursts("Prefabs/VFX/Particles/GenericItemDeath", {{Rgb(230, 230, 230), 14, 0.1f, 2.2f, 0.5f, 3}});
    RegisterBursts("Prefabs/VFX/Particles/ItemColorExplosion", {{Color::White(), 16, 0.12f, 2.4f, 0.55f, 3}});
    RegisterBursts("Prefabs/VFX/Particles/PurpleOrbImpact", {{Rgb(180, 110, 255), 18, 0.12f, 2.6f, 0.5f, 0}, {Rgb(255, 230, 255), 6, 0.08f, 1.2f, 0.4f, 0}});
    RegisterBursts("Prefabs/VFX/Particles/PoisonExplosionPrefab", {{poison, 20, 0.2f, 1.8f, 0.8f, -0.5f}, {Rgb(200, 255, 120), 8, 0.1f, 2.5f, 0.5f, 2}});
    RegisterBursts("Prefabs/VFX/Particles/PoisonEffectPrefab", {{poison, 10, 0.24f, 0.5f, 1.1f, -0.6f}});
    // The three layers start together; the smoke is the slowest and lives longest, so it lingers
    // after the flames.
    RegisterBursts("Prefabs/VFX/Particles/BombExplosionPrefab",
                   {{flame, 24, 0.18f, 4.0f, 0.45f, 0}, {fire, 20, 0.24f, 2.8f, 0.6f, 0}, {smoke, 12, 0.3f, 1.2f, 0.9f, -1}});
    RegisterBursts("Prefabs/VFX/Particles/SkeletonExplosion", {{bone, 14, 0.1f, 2.6f, 0.6f, 5}, {Rgb(120, 110, 100), 6, 0.08f, 1.5f, 0.5f, 4}});
    RegisterBursts("Prefabs/VFX/Particles/TreeExplosion", {{Rgb(80, 160, 60), 16, 0.12f, 2.4f, 0.7f, 3}, {wood, 10, 0.1f, 2.0f, 0.6f, 5}});
    RegisterBursts("Prefabs/VFX/Particles/WoodParticles", {{wood, 16, 0.1f, 2.6f, 0.6f, 6}, {Rgb(200, 150, 90), 6, 0.07f, 1.8f, 0.5f, 6}});
    RegisterBursts("Prefabs/VFX/Particles/Hit/UndiscoveredStoneBreak1", {{Rgb(130, 134, 150), 14, 0.11f, 2.4f, 0.5f, 7}, {Rgb(70, 72, 84), 6, 0.14f, 1.6f, 0.5f, 7}});
    RegisterBursts("Prefabs/VFX/Particles/CharacterHealingEffect", {{Rgb(110, 230, 140), 14, 0.1f, 1.0f, 0.9f, -2.5f}, {Rgb(230, 255, 230), 6, 0.07f, 0.7f, 0.8f, -2}});
    RegisterBursts("Prefabs/VFX/Particles/RecipeButtonEffect", {{Rgb(255, 214, 90), 16, 0.08f, 2.0f, 0.6f, 0}});

    // The second argument must match a painting path registered above; the picture is loaded only
    // when a slash is built.
    RegisterSheet("Prefabs/VFX/Sheets/Sword_sheet_1_0", "Textures/Effects/SlashSword", Rgb(220, 235, 255));
    RegisterSheet("Prefabs/VFX/Sheets/Sythe_sheet_1_0", "Textures/Effects/SlashScythe", Rgb(200, 180, 255));
    RegisterSheet("Prefabs/VFX/Sheets/Monster_sheet_1_0", "Textures/Effects/SlashClaws", Rgb(255, 90, 70));

    Assets::RegisterTemplate("Prefabs/CoinUpPrefab", [](SceneObject* parent) { return BuildCoinUp(parent, "CoinUpPrefab", 0.42f); });
    Assets::RegisterTemplate("Prefabs/CoinUpPrefabForMenu", [](SceneObject* parent) { return BuildCoinUp(parent, "CoinUpPrefabForMenu", 0.22f); });

    Assets::RegisterTemplate("Prefabs/VFX/HealthChangeNumber", BuildHealthChangeNumber);

    // Unlike the bursts and slashes, this root gets no KillAfterTimer, so the builder sets no end
    // to its life.
    Assets::RegisterTemplate("Prefabs/VFX/LightningPrefab", [](SceneObject* parent) {
        SceneObject* root = NewSceneObject("LightningPrefab", parent);
        auto* line = root->AddComponent<LineRenderer>();
        line->sortingOrder = 64;
        // Thinner than the bolt's own default: the board is drawn at 0.6 of a unit a tile.
        root->AddComponent<Lightning>()->initialLineThickness = 0.06f;
        return root;
    });
    Assets::RegisterTemplate("Prefabs/VFX/GuidedSparkle", [](SceneObject* parent) {
        SceneObject* root = NewSceneObject("GuidedSparkle", parent);
        auto* guided = root->AddComponent<GuidedParticleWithTarget>();
        guided->goldSpriteRenderer = root->AddComponent<SpriteRenderer>();
        guided->goldSpriteRenderer->sprite = Assets::LoadSprite("Textures/Effects/Spark");
        guided->goldSpriteRenderer->sortingOrder = 65;
        return root;
    });
}
