/*
 * Builds the common parts of panels laid over a scene: a dimmed backdrop with a plate, buttons
 * lifted above it, and translated texts. It also registers the clips and drawn pictures that such
 * panels use. Panel and PanelButton work from the same base order: the backdrop takes touches at
 * that order, the plate draws one above it, and a button answers touches ten above it. Pictures
 * are handed to Assets as painting functions under a path, so RegisterMenuClipsAndPictures belongs
 * before the first Panel, which loads its plate by path.
 */
#include "game/scene/PanelBuilding.h"

#include <cmath>
#include <memory>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "engine/Sprite.h"
#include "game/localisation/TextController111.h"
#include "game/presentation/TextLayout.h"
#include "game/scene/SceneBuilding.h"
#include "game/ui/Button.h"

namespace panel_building {
namespace {
using P = AnimatedProperty;

// A square picture painted point by point; (u, v) run from -1 to 1, v upwards.
std::shared_ptr<Sprite> Paint(int size, std::function<Color(float u, float v)> paint) {
    // Pixels per unit equal the size in pixels, so the picture is one unit wide and an object's
    // scale is then its size in units.
    return PaintedSprite(size, size, static_cast<float>(size), [size, paint = std::move(paint)](Image& image) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Samples are taken at pixel centres: with 64 pixels, u runs from -0.984 to 0.984
                // and never quite reaches the edge. Row 0 is the top of the image, hence the
                // flipped v.
                float u = (x + 0.5f) / size * 2 - 1, v = 1 - (y + 0.5f) / size * 2;
                image.rgba[static_cast<size_t>(y * size + x)] = RgbaPixel(paint(u, v));
            }
    });
}

void RegisterPicture(const std::string& path, std::function<Color(float, float)> paint, float pixelsPerUnit = 0) {
    Assets::RegisterPainting(path, [paint, pixelsPerUnit] {
        auto sprite = Paint(64, paint);
        // Zero keeps Paint's own 64 pixels per unit, which makes the picture one unit wide.
        if (pixelsPerUnit > 0) sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    });
}

std::shared_ptr<AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    return clip;
}

// Adds to the orders instead of setting them, so a label that was drawn above its button's plate
// stays above it. Touch areas are left alone; PanelButton sets that order itself.
void RaiseOrders(SceneObject* object, int order) {
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->sortingOrder += order;
    if (auto* text = object->GetComponent<TextMesh>()) text->sortingOrder += order;
    for (size_t i = 0; i < object->childCount(); ++i) RaiseOrders(object->GetChild(i), order);
}
}  // namespace

SceneObject* Panel(SceneObject* parent, const std::string& name, Vector2 size, int order, float dim) {
    SceneObject* panel = NewSceneObject(name, parent);
    // Everything around the panel is dimmed and cannot be pressed.
    SceneObject* shade = NewSceneObject("Shade", panel);
    shade->localScale = {12, 16, 1};
    auto* shadeSprite = shade->AddComponent<SpriteRenderer>();
    shadeSprite->sprite = scene_building::SolidSprite("Textures/UI/Black", Color::Black());
    // All panels share one black picture, so the strength of the dimming is set here as alpha: 0
    // leaves the background as it is and 1 hides it.
    shadeSprite->color = Color(1, 1, 1, dim);
    shadeSprite->sortingOrder = order;
    auto* blocker = shade->AddComponent<TouchArea>();
    // One unit is enough because the shade object already carries the 12 by 16 scale.
    blocker->size = {1, 1};
    blocker->sortingOrder = order;
    SceneObject* plate = NewSceneObject("Plate", panel);
    plate->localScale = {size.x, size.y, 1};
    auto* plateSprite = plate->AddComponent<SpriteRenderer>();
    plateSprite->sprite = Assets::LoadSprite("Textures/UI/PanelPlate");
    plateSprite->sortingOrder = order + 1;
    return panel;
}

SceneObject* PanelButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                         Vector3 position, Vector2 size, const std::string& textKey, int order) {
    SceneObject* button = scene_building::MakeButton(parent, name, std::move(binding), position, size, "");
    // Called once per button, since a second call would add the order again.
    RaiseOrders(button, order);
    // Ten above the panel's blocker, which has the plain order: on a panel of order 400 the button
    // takes touches at 410. At an equal or lower order the blocker would compete for them.
    if (auto* area = button->GetComponent<TouchArea>()) area->sortingOrder = order + 10;
    // With an empty key the label keeps the empty text given to MakeButton, which suits buttons
    // that show only a picture.
    if (!textKey.empty())
        if (SceneObject* label = button->Find("Label")) {
            auto* translated = label->AddComponent<TextController111>();
            translated->textCode = textKey;
            translated->ShowTranslatedText();
        }
    return button;
}

SceneObject* TranslatedText(SceneObject* parent, const std::string& name, const std::string& key, Vector3 position,
                            float height, Color color, int order, int wrapLimit) {
    TextMesh* text = scene_building::Text(parent, name, position, height, color, order);
    // Sized as the menus' texts are, crisp at any pixel density.
    auto* sharp = text->gameObject()->AddComponent<SharpTextOnStart>();
    sharp->textMesh = text;
    sharp->sizeInUnits = height;
    sharp->ChangeValues();
    // The wrapping is attached before the controller shows the text for the first time. A limit of
    // 0 adds no wrapping at all.
    if (wrapLimit > 0) {
        auto* wrapping = text->gameObject()->AddComponent<Wrapping>();
        wrapping->textMesh = text;
        wrapping->maxNumberOfSymbolsInALine = wrapLimit;
        wrapping->maxNumberOfSymbols = wrapLimit;
    }
    auto* translated = text->gameObject()->AddComponent<TextController111>();
    translated->textCode = key;
    translated->ShowTranslatedText();
    return text->gameObject();
}

void RegisterMenuClipsAndPictures() {
    // Panels and pages come and go by fading their size in and out.
    auto show = Clip("Show");
    for (P axis : {P::ScaleX, P::ScaleY}) show->Track("", axis, {{0, 0.85f}, {0.15f, 1.04f}, {0.25f, 1}});
    AnimationClips::Register(show);
    auto hide = Clip("Hide");
    // Hide ends at 0.6 of the full size and not at 1; the Show clip brings the scale back to 1
    // when it is played.
    for (P axis : {P::ScaleX, P::ScaleY}) hide->Track("", axis, {{0, 1}, {0.1f, 1.04f}, {0.3f, 0.6f}});
    AnimationClips::Register(hide);
    auto reveal = Clip("ShowHighScoreTextBySizeAndAlpha");
    for (P axis : {P::ScaleX, P::ScaleY}) reveal->Track("", axis, {{0, 0.3f}, {0.2f, 1.15f}, {0.35f, 1}});
    AnimationClips::Register(reveal);
    auto startOver = Clip("StartoverShow");
    startOver->Track("", P::PositionY, {{0, -0.3f}, {0.25f, 0}});
    AnimationClips::Register(startOver);
    auto hint = Clip("howtoPlayButton");
    for (P axis : {P::ScaleX, P::ScaleY}) hint->Track("", axis, {{0, 1}, {0.2f, 1.3f}, {0.4f, 1}, {0.6f, 1.3f}, {0.8f, 1}});
    AnimationClips::Register(hint);
    auto bob = Clip("PowerUpAndDown");
    bob->Track("", P::PositionY, {{0, 0}, {0.2f, 0.08f}, {0.45f, 0}});
    AnimationClips::Register(bob);
    auto wiggle = Clip("AchievementsAnimation");
    wiggle->Track("", P::RotationZ, {{0, 0}, {0.1f, 12}, {0.2f, -12}, {0.3f, 6}, {0.4f, 0}});
    AnimationClips::Register(wiggle);
    auto iconChange = Clip("theOrvaneGamesiconChange");
    // The scale reaches 0 at 0.15, the moment when a picture can be swapped unseen. The clip
    // itself swaps nothing.
    for (P axis : {P::ScaleX, P::ScaleY}) iconChange->Track("", axis, {{0, 1}, {0.15f, 0}, {0.3f, 1}});
    AnimationClips::Register(iconChange);
    auto coinUp = Clip("CoinUpForMenu");
    coinUp->Track("", P::PositionY, {{0, 0}, {1.0f, 0.3f}});
    coinUp->Track("", P::ColorA, {{0, 1}, {0.7f, 1}, {1.0f, 0}});
    // The object switches itself off once its alpha has reached 0, so whoever shows it again has
    // to activate it first.
    coinUp->Event(1.0f, [](SceneObject* object) { object->SetActive(false); });
    AnimationClips::Register(coinUp);

    Assets::RegisterPainting("Textures/UI/PanelPlate", [] {
        return Paint(64, [](float u, float v) {
            float edge = std::fmax(std::fabs(u), std::fabs(v));
            // Only the outermost pixel on each side passes 0.97 (0.984 against 0.953 for the next
            // one), so the rim is 1/64 of the plate and stretches with it.
            if (edge > 0.97f) return Color::FromBytes(150, 118, 70);
            return Color::FromBytes(40, 33, 44);
        });
    });
    auto circle = [](Color fill, Color rim) {
        // Fill and rim are captured by value because the returned function outlives this call.
        return [fill, rim](float u, float v) {
            float r = std::sqrt(u * u + v * v);
            return r > 1 ? Color::Clear() : (r > 0.85f ? rim : fill);
        };
    };
    // The fill has zero alpha, so only the rim from 0.85 to 1 is visible and whatever lies beneath
    // shows through.
    RegisterPicture("Textures/UI/SlotLight", circle(Color(0, 0, 0, 0), Color::FromBytes(244, 200, 90)));
    RegisterPicture("Textures/UI/SlotDark", circle(Color::FromBytes(30, 26, 34, 200), Color::FromBytes(90, 80, 96)));
    RegisterPicture("Textures/UI/PlusSign", [](float u, float v) {
        bool bar = (std::fabs(u) < 0.16f && std::fabs(v) < 0.7f) || (std::fabs(v) < 0.16f && std::fabs(u) < 0.7f);
        return bar ? Color::FromBytes(220, 210, 190) : Color::Clear();
    });
    RegisterPicture("Textures/UI/PlaySign", [](float u, float v) {
        // A triangle pointing right: half its height is 1.25 * 0.56 = 0.7 at the left edge and
        // shrinks to 0 at u = 0.7.
        bool inside = u > -0.55f && u < 0.7f && std::fabs(v) < (0.7f - u) * 0.56f;
        return inside ? Color::FromBytes(120, 200, 80) : Color::Clear();
    });
    RegisterPicture("Textures/UI/LockSign", [](float u, float v) {
        bool body = std::fabs(u) < 0.6f && v > -0.8f && v < 0.1f;
        float r = std::sqrt(u * u + (v - 0.1f) * (v - 0.1f));
        // The upper half of a ring centred on the body's top edge, so its two ends meet the body
        // without a gap.
        bool shackle = v > 0.1f && r < 0.5f && r > 0.3f;
        return body || shackle ? Color::FromBytes(200, 170, 90) : Color::Clear();
    });
    RegisterPicture("Textures/UI/ContractsIconOn", [](float u, float v) {
        bool paper = std::fabs(u) < 0.62f && std::fabs(v) < 0.82f;
        // Adding 1.2 keeps the value positive all over the paper, so the lines repeat evenly every
        // 0.36, one of them from v = -0.12 to -0.04. Without it fabs would mirror them about the
        // middle.
        bool line = paper && std::fabs(u) < 0.42f && std::fmod(std::fabs(v + 1.2f), 0.36f) < 0.08f;
        return line ? Color::FromBytes(120, 80, 40) : (paper ? Color::FromBytes(236, 214, 160) : Color::Clear());
    });
    RegisterPicture("Textures/UI/ContractsIconOff", [](float u, float v) {
        bool paper = std::fabs(u) < 0.62f && std::fabs(v) < 0.82f;
        return paper ? Color::FromBytes(150, 136, 108) : Color::Clear();
    });
    RegisterPicture("Textures/UI/RewardMarker", circle(Color::FromBytes(230, 70, 50), Color::FromBytes(255, 200, 120)));
    // The promotion icon's pictures; the third is drawn at a smaller scale, so it has fewer
    // pixels per unit to look the same size.
    const Color gems[] = {Color::FromBytes(90, 170, 230), Color::FromBytes(200, 90, 200), Color::FromBytes(90, 210, 140),
                          Color::FromBytes(230, 200, 80)};
    const char* paths[] = {"Textures/UI/PromotionIcon0", "Textures/UI/PromotionIcon1", "Textures/UI/PromotionIcon2",
                           "Textures/UI/PromotionIcon3"};
    for (int i = 0; i < 4; ++i) {
        Color gem = gems[i];
        // The pixels per unit cancel the scale: 64 / 35.56 = 1.8 units at scale 0.25 and 64 / 9.96
        // = 6.43 units at scale 0.07 both come to 0.45 units.
        RegisterPicture(paths[i], [gem](float u, float v) {
            bool inside = std::fabs(u) + std::fabs(v) < 0.9f;
            bool shine = inside && u < -0.1f && v > 0.1f && std::fabs(u) + std::fabs(v) < 0.6f;
            // The shine is the gem's colour moved halfway to white, so a channel of 0.4 becomes
            // 0.7.
            return shine ? Color(gem.r * 0.5f + 0.5f, gem.g * 0.5f + 0.5f, gem.b * 0.5f + 0.5f, 1) : (inside ? gem : Color::Clear());
        }, i == 2 ? 64 * 0.07f / 0.45f : 64 * 0.25f / 0.45f);
    }
}

}  // namespace panel_building
