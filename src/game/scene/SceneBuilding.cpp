/*
 * Builds texts, buttons and anchored groups as scene objects, and paints plain pictures pixel by
 * pixel for the art paths. Painters are registered with Assets under a path, and the builders
 * later load sprites by that same path, so RegisterSceneArt belongs before the first MakeButton. A
 * button is put together from the other helpers here: Text makes its label, FitToWidth narrows it,
 * and the plate is the registered button picture stretched to size.
 */
#include "game/scene/SceneBuilding.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/Assets.h"
#include "engine/Sprite.h"
#include "game/core/CharacterID.h"
#include "game/presentation/SoundLibrary.h"
#include "game/progression/PowerData.h"
#include "game/presentation/TextLayout.h"
#include "game/ui/Button.h"

namespace scene_building {
namespace {
// The button plate is three units wide for one tall; buttons scale it to their size.
constexpr int kButtonAspect = 3;

// A rounded plate of `width` x `height` pixels (one unit tall), with a lighter rim.
std::shared_ptr<Sprite> Plate(Color fill, Color rim, int width, int height, float radiusFraction) {
    // The height is also passed as the pixels per unit, which is what makes the plate one unit
    // tall: 192 x 64 pixels at 64 per unit gives 3 x 1 units.
    return PaintedSprite(width, height, static_cast<float>(height), [=](Image& image) {
        float radius = height * radiusFraction;
        float rimWidth = height * 0.04f;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // dx and dy measure how far a pixel lies beyond the centre of the nearest corner's
                // circle, and are 0 along the straight parts. With a height of 64 and a fraction
                // of 0.3 the radius is 19.2, so pixel (0, 0) has d of about 27.2 and falls outside
                // the rounding, while (100, 0) has d of 19.2 and stays inside.
                float dx = std::fmax(std::fmax(radius - x, x - (width - 1 - radius)), 0.0f);
                float dy = std::fmax(std::fmax(radius - y, y - (height - 1 - radius)), 0.0f);
                float d = std::sqrt(dx * dx + dy * dy);
                // The rim is the outer two pixels on each side, plus a band of rimWidth inside the
                // corner arcs so that it follows the curve.
                bool edge = x < 2 || y < 2 || x > width - 3 || y > height - 3 || d > radius - rimWidth;
                // Radius 0 has to be handled first: d is then 0 everywhere and above radius -
                // rimWidth, so the whole plate would count as rim.
                Color c = radius <= 0 ? fill : (d > radius ? Color::Clear() : (edge ? rim : fill));
                image.rgba[static_cast<size_t>(y * width + x)] = RgbaPixel(c);
            }
    });
}

std::shared_ptr<Sprite> Plate(Color fill, Color rim, int size, float radiusFraction) {
    return Plate(fill, rim, size, size, radiusFraction);
}

// A portrait placeholder: a hooded head shape in the character's colour.
std::shared_ptr<Sprite> Portrait(Color colour) {
    const int size = 96;
    return PaintedSprite(size, size, size, [colour](Image& image) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Coordinates are fractions of the picture's size, so the shape's numbers don't
                // depend on the pixel count. The head is centred at 0.38 of the height and the
                // body at 0.95.
                float fx = (x - size / 2.0f) / size, fy = (y - size * 0.38f) / size;
                float head = fx * fx + fy * fy;
                float by = (y - size * 0.95f) / size;
                float body = fx * fx * 0.6f + by * by;
                Color c = Color::Clear();
                // Later tests paint over earlier ones: the body in a darker shade, then the head,
                // then two dark eyes. The eyes are centred 0.09 to either side of the middle, and
                // std::fabs(fx) lets one test serve both.
                if (body < 0.12f) c = Color(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1);
                if (head < 0.06f) c = colour;
                if (head < 0.06f && std::fabs(fy + 0.02f) < 0.03f && std::fabs(std::fabs(fx) - 0.09f) < 0.03f) c = Color::FromBytes(20, 16, 24);
                image.rgba[static_cast<size_t>(y * size + x)] = RgbaPixel(c);
            }
    });
}
}  // namespace

TextMesh* Text(SceneObject* parent, const std::string& name, Vector3 position, float height, Color color, int sortingOrder) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    auto* text = object->AddComponent<TextMesh>();
    text->fontSize = 32;
    // Line height is characterSize times fontSize, so dividing by the same 32 gives the height
    // asked for. Change both numbers together.
    text->characterSize = height / 32.0f;
    text->color = color;
    text->sortingOrder = sortingOrder;
    return text;
}

TextMesh* FitToWidth(TextMesh* text, float width) {
    SceneObject* object = text->gameObject();
    // An existing fitter is reused, so a second call changes the width instead of leaving two
    // fitters competing over one text.
    auto* fit = object->GetComponent<FitTextToWidth>();
    if (!fit) fit = object->AddComponent<FitTextToWidth>();
    fit->textMesh = text;
    fit->maxWidthInUnits = width;
    fit->FitText();
    return text;
}

SceneObject* MakeButton(SceneObject* parent, const std::string& name, ButtonBinding binding, Vector3 position,
                        Vector2 size, const std::string& label) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    auto* area = object->AddComponent<TouchArea>();
    area->size = size;
    area->sortingOrder = 10;
    SceneObject* plate = NewSceneObject("Plate", object);
    // The plate picture is already three units wide, so only x is divided: a 1.8 x 0.42 button
    // scales it by 0.6 and 0.42. The scale sits on a child object so that the label and touch area
    // are not stretched with it.
    plate->localScale = {size.x / kButtonAspect, size.y, 1};
    auto* sprite = plate->AddComponent<SpriteRenderer>();
    sprite->sprite = Assets::LoadSprite("Textures/UI/Button");
    sprite->sortingOrder = 40;
    TextMesh* text = Text(object, "Label", {0, 0, 0}, size.y * 0.5f, Color::FromBytes(36, 28, 22), 41);
    text->text = label;
    // The label must have its words before this call, which fits them at once. A 1.4 wide button
    // leaves 1.26 for the text; below a width of 0.28 the two margins would take more than half,
    // so half the button is used instead.
    FitToWidth(text, std::fmax(size.x - 2 * kLabelMargin, size.x / 2));
    object->AddComponent<Button>()->Bind(std::move(binding));
    return object;
}

SceneObject* Anchored(SceneObject* parent, const std::string& name, ScreenAnchor::Edge edge, float offset) {
    SceneObject* group = NewSceneObject(name, parent);
    auto* anchor = group->AddComponent<ScreenAnchor>();
    anchor->edge = edge;
    anchor->offset = offset;
    // Edge and offset are set first because the group is placed from them here, without waiting
    // for a later update.
    anchor->Place();
    return group;
}

std::shared_ptr<const Sprite> SolidSprite(const std::string& path, Color color) {
    // The first picture found under a path wins, so a second call with another colour still
    // returns the earlier one. Use a separate path for each colour.
    if (auto existing = Assets::LoadSprite(path)) return existing;
    // Eight pixels at eight per unit make the 1 x 1 unit square. The colour is captured by value
    // because the painter can outlive this call.
    Assets::RegisterPainting(path, [color] { return Plate(color, color, 8, 0); });
    return Assets::LoadSprite(path);
}

std::shared_ptr<const AudioClip> SoundClip(const std::string& name) { return SoundLibrary::Clip(name); }

void RegisterSceneArt() {
    Assets::RegisterPainting("Textures/UI/Button", [] {
        return Plate(Color::FromBytes(214, 176, 104), Color::FromBytes(246, 222, 160), kButtonAspect * 64, 64, 0.3f);
    });
    const char* characters[] = {"Character_Knight", "Character_Wanderer", "Character_Cat",
                                "Character_Vampire", "Character_Mage", "Character_ExplosionMaster"};
    const Color colours[] = {Color::FromBytes(170, 180, 196), Color::FromBytes(150, 120, 84), Color::FromBytes(226, 150, 70),
                             Color::FromBytes(170, 40, 60), Color::FromBytes(96, 110, 210), Color::FromBytes(230, 100, 40)};
    // Both tables are indexed by character ID, so they need an entry, in the same order, for each
    // ID below numberOfCharacters.
    for (int id = 0; id < CharacterID::numberOfCharacters; ++id)
        for (int skin = 0; skin < 3; ++skin) {
            Color colour = colours[id];
            // The skin number only changes the path, as in Textures/Items/Character_Knight_0 to
            // _2; a character's three skins share one colour.
            Assets::RegisterPainting(std::string("Textures/Items/") + characters[id] + "_" + std::to_string(skin),
                                   [colour] { return Portrait(colour); });
        }
    // The nine powers: a rune stone each, told apart by colour.
    const Color powerColours[] = {Color::FromBytes(220, 70, 60),  Color::FromBytes(210, 170, 60), Color::FromBytes(240, 230, 90),
                                  Color::FromBytes(110, 200, 70), Color::FromBytes(150, 110, 80), Color::FromBytes(170, 90, 210),
                                  Color::FromBytes(120, 120, 130), Color::FromBytes(80, 190, 200), Color::FromBytes(244, 180, 27)};
    // IDs run from 0 to 8 inclusive, matching the nine colours above; a new power needs a colour
    // and a higher limit together.
    for (int id = 0; id <= 8; ++id) {
        Color colour = powerColours[id];
        // A radius of half the height turns the square plate into a disc, and the rim is the
        // stone's own colour at 60 percent, darker here rather than lighter.
        Assets::RegisterPainting("Textures/Powers/" + PowerData::GetPowerNameBasedOnPowerID(id),
                               [colour] { return Plate(colour, Color(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1), 64, 0.5f); });
    }
    // The effect markers are discs too, 32 pixels across and one unit in size.
    Assets::RegisterPainting("Textures/Effects/Fire", [] { return Plate(Color::FromBytes(240, 110, 30), Color::FromBytes(255, 200, 60), 32, 0.5f); });
    Assets::RegisterPainting("Textures/Effects/Poison", [] { return Plate(Color::FromBytes(90, 190, 60), Color::FromBytes(160, 240, 110), 32, 0.5f); });
    Assets::RegisterPainting("Textures/Effects/Healing", [] { return Plate(Color::FromBytes(70, 140, 230), Color::FromBytes(150, 200, 255), 32, 0.5f); });
}

}  // namespace scene_building
