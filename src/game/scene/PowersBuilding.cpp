/*
 * Builds everything the player sees of the powers: the battle slots with their info panel, the
 * screen for choosing and upgrading powers, and the table of upgrade levels. BuildPowers is the
 * entry point; it registers pictures and clips first, because the builders after it load sprites
 * by path. The builders hang child objects under roots taken from NamesHolder and store pointers
 * to them in the fields of the screens' components, which do the work at run time. A builder whose
 * root is missing does nothing. Battle buttons and power tiles are only registered as templates
 * here, to be built on demand.
 */
#include "game/scene/PowersBuilding.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "game/core/BattleScreen.h"
#include "game/localisation/TextController111.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/PowerData.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/BattlePowerInfoPanel.h"
#include "game/screens/NumberOfSelectedPowersText.h"
#include "game/screens/PowerPlaceholder.h"
#include "game/screens/PowerPrefab.h"
#include "game/screens/PowersScreen.h"
#include "game/screens/PowersUpgradeInfo.h"
#include "game/screens/SelectPowerButton.h"
#include "game/screens/UnlockPowerGroup.h"
#include "game/screens/UpgradePowers.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/Button.h"

namespace powers_building {
namespace {
using scene_building::Text;

const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);
const Color kInk = Color::FromBytes(36, 28, 22);
const Color kStone = Color::FromBytes(52, 46, 58);

// Pictures of the powers' screens; a real file under the same path replaces each one.
namespace Art {
// Each path is used in two places, by RegisterArt to provide the picture and by a builder to load
// it, so both go through these constants.
constexpr const char* kSlot = "Textures/Powers/UI/Slot";
constexpr const char* kButtonFrame = "Textures/Powers/UI/ButtonFrame";
constexpr const char* kChargedGlow = "Textures/Powers/UI/ChargedGlow";
constexpr const char* kTileBackground = "Textures/Powers/UI/TileBackground";
constexpr const char* kFrameDark = "Textures/Powers/UI/FrameDark";
constexpr const char* kFrameLight = "Textures/Powers/UI/FrameLight";
constexpr const char* kLock = "Textures/Powers/UI/Lock";
constexpr const char* kBrackets = "Textures/Powers/UI/SelectionBrackets";
constexpr const char* kButtonLight = "Textures/Powers/UI/ButtonLight";
constexpr const char* kButtonDark = "Textures/Powers/UI/ButtonDark";
constexpr const char* kLevelArrow = "Textures/Powers/UI/LevelArrow";
constexpr const char* kPanel = "Textures/Powers/UI/Panel";
constexpr const char* kRowMark = "Textures/Powers/UI/RowMark";
constexpr const char* kDim = "Textures/Powers/UI/Dim";
constexpr const char* kCounterBadge = "Textures/Powers/UI/CounterBadge";
}  // namespace Art

constexpr int kPixelsPerUnit = 96;

// A picture of `w` x `h` units; `paint` gives the colour at (x, y) in units from the centre.
std::shared_ptr<Sprite> Paint(float w, float h, std::function<Color(float x, float y)> paint) {
    // Sizes are rounded to whole pixels, so 0.62 units give 59.52 and then 60 pixels. The lower
    // limit of 1 keeps a very small size from giving an empty image.
    const int width = std::max(1, static_cast<int>(std::lround(w * kPixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(h * kPixelsPerUnit)));
    return PaintedSprite(width, height, kPixelsPerUnit, [w, h, paint = std::move(paint)](Image& image) {
        for (int py = 0; py < image.height; ++py)
            for (int px = 0; px < image.width; ++px) {
                // Takes the pixel's centre in units, measured from the middle of the picture. Row
                // 0 is the top of the image, so y is counted down from h / 2.
                float x = (px + 0.5f) / kPixelsPerUnit - w / 2, y = h / 2 - (py + 0.5f) / kPixelsPerUnit;
                image.rgba[static_cast<size_t>(py * image.width + px)] = RgbaPixel(paint(x, y));
            }
    });
}

// Distance outside a rounded rectangle of half sizes (hw, hh) and corner radius r (negative inside).
float RoundedBox(float x, float y, float hw, float hh, float r) {
    // The box is first shrunk by the radius; q is how far the point lies beyond that inner box on
    // each axis. Taking r off the distance at the end rounds the corners.
    float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
    float outside = std::sqrt(std::fmax(qx, 0.0f) * std::fmax(qx, 0.0f) + std::fmax(qy, 0.0f) * std::fmax(qy, 0.0f));
    // The second term counts only when both q are negative, that is inside the inner box. For a
    // 0.62 box with radius 0.12 the centre gives 0 - 0.19 - 0.12 = -0.31, the middle of a side
    // gives 0, and the square's corner gives 0.17 - 0.12 = 0.05, which is outside.
    return outside + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}

void RegisterPlate(const char* path, float w, float h, Color fill, Color rim, float rimWidth, float radius) {
    // Everything is captured by value, since the painting function is kept by Assets after this
    // call has returned.
    Assets::RegisterPainting(path, [=] {
        return Paint(w, h, [=](float x, float y) {
            float d = RoundedBox(x, y, w / 2, h / 2, radius);
            if (d > 0) return Color::Clear();
            // The rim is measured inwards from the edge, so the plate keeps its outer size
            // whatever the rim. With a rim width of 0 no point passes this test and the whole
            // plate gets the fill.
            return d > -rimWidth ? rim : fill;
        });
    });
}

// Like RegisterPlate but with a clear middle, so a ring can lie over a picture and frame it
// without hiding it.
void RegisterRing(const char* path, float size, Color colour, float width, float radius) {
    Assets::RegisterPainting(path, [=] {
        return Paint(size, size, [=](float x, float y) {
            float d = RoundedBox(x, y, size / 2, size / 2, radius);
            return d <= 0 && d > -width ? colour : Color::Clear();
        });
    });
}

void RegisterArt() {
    RegisterRing(Art::kSlot, 0.62f, Color(1, 1, 1, 0.25f), 0.03f, 0.12f);
    RegisterPlate(Art::kButtonFrame, 0.62f, 0.62f, kStone, Color::FromBytes(120, 104, 90), 0.035f, 0.12f);
    Assets::RegisterPainting(Art::kChargedGlow, [] {
        return Paint(0.84f, 0.84f, [](float x, float y) {
            float d = RoundedBox(x, y, 0.32f, 0.32f, 0.12f);
            // The glow is even over a box of half size 0.32 and fades outside it, reaching 0 at a
            // distance of 0.09. The picture's edge is 0.10 away, so the fade is never cut off.
            // Halfway, at 0.045, the alpha is 0.45.
            float a = d <= 0 ? 0.9f : std::fmax(0.0f, 0.9f - d / 0.1f);
            return Color(1.0f, 0.82f, 0.3f, a);
        });
    });
    RegisterPlate(Art::kTileBackground, 0.74f, 0.74f, kStone, kStone, 0, 0.14f);
    RegisterRing(Art::kFrameDark, 0.74f, Color::FromBytes(96, 86, 80), 0.04f, 0.14f);
    // Same outer size as the dark frame but a wider band, 0.06 against 0.04, so a chosen tile
    // stands out without growing.
    RegisterRing(Art::kFrameLight, 0.74f, kGold, 0.06f, 0.14f);
    RegisterRing(Art::kBrackets, 0.9f, Color::FromBytes(250, 240, 210), 0.035f, 0.2f);
    Assets::RegisterPainting(Art::kLock, [] {
        return Paint(0.4f, 0.4f, [](float x, float y) {
            const Color iron = Color::FromBytes(150, 146, 140);
            // The keyhole takes the tile background's colour, so it looks like a hole in the iron
            // body.
            if (std::fabs(x) < 0.15f && y < 0.04f && y > -0.18f) return std::fabs(x) < 0.025f && y < -0.02f && y > -0.11f ? kStone : iron;
            float r = std::sqrt(x * x + (y - 0.05f) * (y - 0.05f));
            // The upper half of a ring around (0, 0.05), starting at y = 0.04 where the body ends,
            // so the two join.
            return y >= 0.04f && r < 0.12f && r > 0.075f ? iron : Color::Clear();
        });
    });
    // Both plates are one unit wide and a third high. TwoToneButton counts on this ratio when it
    // scales them, so a change here needs one there too.
    RegisterPlate(Art::kButtonLight, 1.0f, 1.0f / 3, Color::FromBytes(214, 176, 104), Color::FromBytes(246, 222, 160), 0.02f, 0.1f);
    RegisterPlate(Art::kButtonDark, 1.0f, 1.0f / 3, Color::FromBytes(110, 104, 98), Color::FromBytes(140, 134, 128), 0.02f, 0.1f);
    Assets::RegisterPainting(Art::kLevelArrow, [] {
        // A triangle pointing right, from x = -0.09 to its tip at 0.09. Half its height is at most
        // 0.18 * 0.6 = 0.108, which just fits the picture's 0.11.
        return Paint(0.22f, 0.22f, [](float x, float y) { return x > -0.09f && std::fabs(y) < (0.09f - x) * 0.6f ? kGold : Color::Clear(); });
    });
    RegisterPlate(Art::kPanel, 3.1f, 5.1f, Color::FromBytes(30, 26, 34), Color::FromBytes(120, 104, 90), 0.03f, 0.12f);
    RegisterRing(Art::kRowMark, 1.0f, kGold, 0.025f, 0.08f);
    // The radius is half the side, which turns the rounded square into a full circle.
    RegisterPlate(Art::kCounterBadge, 0.34f, 0.34f, Color::FromBytes(24, 20, 28), Color::FromBytes(200, 170, 110), 0.025f, 0.17f);
    // Called only to have the picture under its path; the sprite it returns is not needed here.
    // The 0.7 alpha is in the picture itself, so the backdrop's renderer needs no tint.
    scene_building::SolidSprite(Art::kDim, Color(0, 0, 0, 0.7f));
}

std::shared_ptr<AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    return clip;
}

// Registered unless another part of the game already provides a clip of that name.
void RegisterClipIfMissing(std::shared_ptr<AnimationClip> clip) {
    // The name is what decides: a clip already registered under it stays, even if its tracks
    // differ from the ones given here.
    if (!AnimationClips::Find(clip->name)) AnimationClips::Register(std::move(clip));
}

void RegisterClips() {
    using P = AnimatedProperty;
    auto pulse = Clip("PowerPulsing");
    pulse->loop = true;
    // First and last keys are equal, so the loop closes without a jump. The alpha track below has
    // the same key times, which makes the glow brightest when it is largest.
    for (P axis : {P::ScaleX, P::ScaleY}) pulse->Track("", axis, {{0, 0.92f}, {0.45f, 1.06f}, {0.9f, 0.92f}});
    pulse->Track("", P::ColorA, {{0, 0.55f}, {0.45f, 1}, {0.9f, 0.55f}});
    RegisterClipIfMissing(pulse);
    auto bob = Clip("PowerGoingUpAndDown");
    bob->loop = true;
    bob->Track("", P::PositionY, {{0, 0}, {1.2f, 0.045f}, {2.4f, 0}});
    RegisterClipIfMissing(bob);
    auto pop = Clip("TextPop120");
    for (P axis : {P::ScaleX, P::ScaleY}) pop->Track("", axis, {{0, 1}, {0.1f, 1.2f}, {0.25f, 1}});
    RegisterClipIfMissing(pop);
}

SpriteRenderer* Picture(SceneObject* parent, const std::string& name, const char* path, Vector3 position, int sortingOrder) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // A null path leaves the renderer without a sprite, for pictures that depend on the power and
    // are filled in later.
    if (path) renderer->sprite = Assets::LoadSprite(path);
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

// Sized as the menus' texts are, so a Japanese text is drawn as small as its wrapping expects.
TextMesh* CrispText(SceneObject* parent, const std::string& name, Vector3 position, float height, Color colour, int order) {
    TextMesh* text = Text(parent, name, position, height, colour, order);
    auto* sharp = text->gameObject()->AddComponent<SharpTextOnStart>();
    sharp->textMesh = text;
    sharp->sizeInUnits = height;
    // Applied at once, before a caller such as the upgrade label passes the text on to FitToWidth.
    sharp->ChangeValues();
    return text;
}

// The position is the text's left edge, so longer texts grow to the right. With UpperLeft it is
// the top left corner, and further lines grow downwards.
TextMesh* LeftText(SceneObject* parent, const std::string& name, Vector3 position, float height, Color colour, int order,
                   TextAnchor anchor = TextAnchor::MiddleLeft) {
    TextMesh* text = CrispText(parent, name, position, height, colour, order);
    text->anchor = anchor;
    text->alignment = TextAlignment::Left;
    return text;
}

// The text shows the translation of `key`, redrawn each time it is switched on.
void Translated(TextMesh* text, const std::string& key) {
    // TranslatedButton passes the result of a component lookup straight in, so a label without a
    // TextMesh ends here.
    if (!text) return;
    text->text = key;
    auto* controller = text->gameObject()->AddComponent<TextController111>();
    controller->textCode = key;
    controller->ShowTranslatedText();
}

// A button of the shared look with a translated label.
SceneObject* TranslatedButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                              Vector3 position, Vector2 size, const std::string& key) {
    SceneObject* object = scene_building::MakeButton(parent, name, std::move(binding), position, size, key);
    if (SceneObject* label = object->Find("Label")) Translated(label->GetComponent<TextMesh>(), key);
    return object;
}

// A button whose plate is one of two pictures (light when it can act, dark when it cannot).
SceneObject* TwoToneButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                           Vector3 position, Vector2 size, SceneObject*& light, SceneObject*& dark,
                           TextMesh*& label) {
    // The plates and the label go back through the reference parameters, which callers bind to
    // their component's fields. Only the plates are scaled, not the button object, so the label
    // and anything added later keep their proportions.
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    auto* area = object->AddComponent<TouchArea>();
    area->size = size;
    area->sortingOrder = 10;
    light = Picture(object, "LightForeground", Art::kButtonLight, {}, 40)->gameObject();
    // The picture is a third of a unit high, hence the factor 3: a button of 1.1 by 0.4 gets the
    // scale 1.1 by 1.2, and 1.2 / 3 = 0.4.
    light->localScale = {size.x, size.y * 3, 1};
    dark = Picture(object, "DarkForeground", Art::kButtonDark, {}, 40)->gameObject();
    dark->localScale = {size.x, size.y * 3, 1};
    // Both plates share one place and one drawing order, so just one should be active at a time.
    // The light one starts out visible.
    dark->SetActive(false);
    label = scene_building::FitToWidth(Text(object, "Label", {0, 0, 0}, size.y * 0.5f, kInk, 41), size.x - 2 * scene_building::kLabelMargin);
    object->AddComponent<Button>()->Bind(std::move(binding));
    return object;
}

// The battle button of one power: frame, picture, counter with its shadow, and the glow that
// pulses behind a charged power.
SceneObject* BuildBattlePowerPrefab(SceneObject* parent) {
    SceneObject* root = NewSceneObject("BattlePowerPrefab", parent);
    auto* power = root->AddComponent<BattlePower>();
    auto* area = root->AddComponent<TouchArea>();
    area->size = {0.62f, 0.62f};
    area->sortingOrder = 20;
    // The touch handlers hold a Ref and ask it at every touch, so a touch does nothing once the
    // power is gone or its component is switched off. Press and release go to separate methods,
    // which is why the handlers are set directly and no Button is added.
    Ref<BattlePower> self(power);
    area->onPress = [self] {
        if (BattlePower* p = self.get(); p && p->isActiveAndEnabled()) p->MouseDownOnThisPower();
    };
    area->onRelease = [self] {
        if (BattlePower* p = self.get(); p && p->isActiveAndEnabled()) p->MouseUpOnThisPower();
    };
    // Order 29 puts the glow under the frame at 30, so only the part that reaches past the frame
    // is seen, as a halo. It starts switched off, and no clip is started here.
    power->powerPulsingBackground = Picture(root, "PulsingBackground", Art::kChargedGlow, {0, 0, 1}, 29)->gameObject();
    power->powerPulsingBackground->AddComponent<Animation>();
    power->powerPulsingBackground->SetActive(false);
    Picture(root, "Frame", Art::kButtonFrame, {}, 30);
    SpriteRenderer* picture = Picture(root, "PowerSprite", nullptr, {}, 31);
    picture->gameObject()->localScale = {0.5f, 0.5f, 1};
    power->powerSprite = picture->gameObject();
    // The turns still to wait sit on a badge in the lower right corner, so the power's picture
    // stays readable while it charges; the badge comes and goes with the number.
    const Vector3 corner{0.27f, -0.21f, 0};
    // The shadow is the same text moved 0.014 right and down, one order below the counter. It is
    // an object of its own, so its number and visibility have to be changed together with the
    // counter's.
    TextMesh* shadow = Text(root, "CounterShadow", {corner.x + 0.014f, corner.y - 0.014f, 0}, 0.19f, Color(0, 0, 0, 0.85f), 33);
    TextMesh* counter = Text(root, "Counter", corner, 0.19f, Color::White(), 34);
    // A child of the counter, so switching the counter off hides the badge too. Order 32 keeps it
    // above the power's picture at 31 and below both texts.
    Picture(counter->gameObject(), "Badge", Art::kCounterBadge, {0, 0, 0.1f}, 32);
    power->powerTextCounterShadow = shadow->gameObject();
    power->powerTextCounter = counter->gameObject();
    return root;
}

// One tile of the powers screen.
SceneObject* BuildPowersMenuPowerPrefab(SceneObject* parent) {
    SceneObject* root = NewSceneObject("PowersMenuPowerPrefab", parent);
    auto* tile = root->AddComponent<PowerPrefab>();
    auto* area = root->AddComponent<TouchArea>();
    area->size = {0.72f, 0.72f};
    area->sortingOrder = 10;
    // All pictures of the tile hang under this holder, while the touch area stays on the root. An
    // animation of the holder moves what is seen but not the area that can be pressed.
    tile->animationHolder = NewSceneObject("AnimationHolder", root);
    tile->animationHolder->AddComponent<Animation>();
    tile->background = Picture(tile->animationHolder, "Background", Art::kTileBackground, {0, 0, 1}, 40)->gameObject();
    tile->frameDark = Picture(tile->animationHolder, "FrameDark", Art::kFrameDark, {}, 41)->gameObject();
    tile->frameLight = Picture(tile->animationHolder, "FrameLight", Art::kFrameLight, {}, 41)->gameObject();
    // The two frames share order 41 and the same place, so they are meant to be swapped and not
    // shown together.
    tile->frameLight->SetActive(false);
    SpriteRenderer* picture = Picture(tile->animationHolder, "PowerSprite", nullptr, {}, 42);
    picture->gameObject()->localScale = {0.46f, 0.46f, 1};
    // Moved up a little to leave the lower edge free for the level text at y = -0.23.
    picture->gameObject()->localPosition = {0, 0.05f, 0};
    tile->powerSpriteObject = picture->gameObject();
    tile->lockSpriteObject = Picture(tile->animationHolder, "Lock", Art::kLock, {}, 43)->gameObject();
    // The power's level, along the tile's lower edge.
    tile->levelTextObject = CrispText(tile->animationHolder, "Level", {0, -0.23f, 0}, 0.095f, kParchment, 44)->gameObject();
    root->AddComponent<Button>()->Bind(GLOAMVAT_OPERATION(tile, ClickOnPrefab));
    return root;
}

// Prefers the parent of the running battle's items holder, and only if that chain breaks somewhere
// looks for an object called "Board" under the battle screen. Returns null when neither is there.
SceneObject* FindBoard(NamesHolder& names) {
    BattleScreen* battle = BattleScreen::Instance();
    if (battle && battle->itemsHolder && battle->itemsHolder->parent()) return battle->itemsHolder->parent();
    return names.battleScreen ? names.battleScreen->FindDeep("Board") : nullptr;
}

void BuildBattleSlots(NamesHolder& names) {
    SceneObject* board = FindBoard(names);
    BattlePowerLogic* logic = BattlePowerLogic::Instance();
    // The logic's instance has to exist before this call, or the battle gets no slots and no info
    // button.
    if (!board || !logic) return;
    // The band of about 0.75 units under the board's frame (6.25 tiles of 0.6 units tall)
    // belongs to the powers.
    SceneObject* slots = NewSceneObject("Power Slots", board);
    // Half the board is 6.25 * 0.6 / 2 = 1.875 units, and 0.38 more is about the middle of the
    // band below, so the row sits at y = -2.255.
    slots->localPosition = {0, -6.25f * 0.6f / 2 - 0.38f, -1};
    for (int slot = 0; slot < BattlePowerLogic::numberOfSlots; ++slot) {
        SceneObject* placeholder = NewSceneObject("Power Slot " + std::to_string(slot), slots);
        // Slot 0 lies at -0.95, slot 1 at 0 and slot 2 at 0.95, so the row is centred for three
        // slots. Another number of slots needs another offset than 1.
        placeholder->localPosition = {(slot - 1) * 0.95f, 0, 0};
        auto* marker = placeholder->AddComponent<SpriteRenderer>();
        marker->sprite = Assets::LoadSprite(Art::kSlot);
        // One below the glow at 28 + 1, so a power placed on the slot covers the marker completely
        // in drawing order.
        marker->sortingOrder = 28;
        // Slots are added in order, so an index in the array is the slot's number, provided the
        // array was empty before.
        logic->powerPlaceholderArray.push_back(placeholder);
    }
    SceneObject* panel = names.battleScreenPowerInfoPanel;
    // Named as the tutorial's operation that opens the panel; it opens it with no power marked.
    ButtonBinding openWithNoPowerMarked{
        "ClickOnPowerManagerBattleScreenShowPowerInfo", [panel] {
            // The component is looked up at each press, not when the button is built, so a missing
            // panel just makes the button do nothing. The captured pointer is a plain one: the
            // panel object must live as long as the button.
            if (auto* component = panel ? panel->GetComponent<BattlePowerInfoPanel>() : nullptr)
                component->OpenWithThisPowerMarked(BattlePowerInfoPanel::noPowerMarked);
        }};
    SceneObject* info = scene_building::MakeButton(slots, "Power Info Button",
                                                   std::move(openWithNoPowerMarked), {}, {0.5f, 0.5f}, "?");
    info->GetComponent<TouchArea>()->sortingOrder = 20;
    // Starts hidden. The logic receives the pointer on the next line and with it the means to show
    // the button.
    info->SetActive(false);
    logic->powerInfoButton = info;
    // Gives the logic a way to open the panel on one power without knowing the panel itself.
    logic->showInfoAboutPower = [panel](int32_t powerID) {
        if (auto* component = panel ? panel->GetComponent<BattlePowerInfoPanel>() : nullptr) component->OpenWithThisPowerMarked(powerID);
    };
}

void BuildBattlePowerInfoPanel(NamesHolder& names) {
    SceneObject* root = names.battleScreenPowerInfoPanel;
    if (!root) return;
    root->localPosition = {0, 0, -20};
    // The dimmed backdrop takes every touch, so nothing under the panel reacts.
    SceneObject* dim = Picture(root, "Dim", Art::kDim, {0, 0, 1}, 300)->gameObject();
    dim->localScale = {5, 10, 1};
    auto* blocker = root->AddComponent<TouchArea>();
    // This area sits on the unscaled root, so it states its full size, the same 5 by 10 that the
    // backdrop gets through its scale.
    blocker->size = {5, 10};
    // Above the battle powers and the info button, which take touches at 20, and below the close
    // button at 110. The order of these three numbers is what makes the panel modal and still
    // closable.
    blocker->sortingOrder = 100;
    Picture(root, "Panel", Art::kPanel, {}, 301);
    auto* panel = root->AddComponent<BattlePowerInfoPanel>();
    panel->titleText = Text(root, "Title", {0, 2.15f, 0}, 0.24f, kGold, 303)->gameObject();
    for (int i = 0; i < BattlePowerLogic::numberOfSlots; ++i) {
        BattlePowerInfoPanel::PowerRow row;
        row.holder = NewSceneObject("Power Row " + std::to_string(i), root);
        // Rows start at y = 1.42, 0.36 and -0.70. The mark frame is 1.0 high and the step 1.06, so
        // the frames of neighbouring rows do not touch.
        row.holder->localPosition = {0, 1.42f - i * 1.06f, 0};
        row.markFrame = Picture(row.holder, "Mark", Art::kRowMark, {}, 302)->gameObject();
        row.markFrame->localScale = {2.9f, 1.0f, 1};
        row.markFrame->localPosition = {0, -0.02f, 0};
        // No row is marked at first; BattlePowerInfoPanel gets the frames through its rows.
        row.markFrame->SetActive(false);
        SpriteRenderer* picture = Picture(row.holder, "PowerSprite", nullptr, {-1.12f, 0.05f, 0}, 303);
        picture->gameObject()->localScale = {0.55f, 0.55f, 1};
        row.sprite = picture->gameObject();
        row.nameText = LeftText(row.holder, "Name", {-0.76f, 0.33f, 0}, 0.16f, kParchment, 303)->gameObject();
        row.valuesText = LeftText(row.holder, "Values", {-0.76f, 0.12f, 0}, 0.115f, kGold, 303)->gameObject();
        row.descriptionText =
            LeftText(row.holder, "Description", {-0.76f, 0.02f, 0}, 0.1f, kParchment, 303, TextAnchor::UpperLeft)->gameObject();
        // Added once all its fields are set, because push_back stores a copy and later changes to
        // the local row would be lost.
        panel->rows.push_back(row);
    }
    panel->generalText = CrispText(root, "General Text", {0, -1.66f, 0}, 0.105f, kParchment, 303)->gameObject();
    // Named as the tutorial's operation that closes the panel.
    ButtonBinding closePanel{"ClickOnCloseBattleScreenPowerInfoPanel",
                             GLOAMVAT_OPERATION(panel, Close).action};
    SceneObject* close =
        TranslatedButton(root, "Close Button", std::move(closePanel), {0, -2.3f, 0}, {1.2f, 0.38f}, "close");
    close->GetComponent<TouchArea>()->sortingOrder = 110;
    // The button has to be lifted over the panel's plate at 301 and the rows at 303. Its pictures
    // go to 304 and its texts to 305, which keeps the label above its own plate; true also covers
    // inactive children.
    for (auto* renderer : close->GetComponentsInChildren<SpriteRenderer>(true)) renderer->sortingOrder = 304;
    for (auto* text : close->GetComponentsInChildren<TextMesh>(true)) text->sortingOrder = 305;
    BackKeyPanel::Attach(root, 301, close);
    // Switched off last, when all children and fields are in place, so the panel is first seen
    // when something opens it.
    root->SetActive(false);
}

void BuildPowersScreen(NamesHolder& names) {
    SceneObject* root = names.powersScreen;
    if (!root) return;
    auto* screen = root->AddComponent<PowersScreen>();

    screen->topGroup = NewSceneObject("Top", root);
    // Between the back button and the menus' gold display in the top right corner.
    // Left-aligned after the Back button, so a long name grows away from it.
    TextMesh* title = Text(screen->topGroup, "Title", {-0.7f, 0, 0}, 0.22f, kGold);
    title->anchor = TextAnchor::MiddleLeft;
    title->alignment = TextAlignment::Left;
    Translated(title, "powers");
    screen->backMenuButtonHolder =
        TranslatedButton(screen->topGroup, "Back Button", GLOAMVAT_OPERATION(screen, BackButtonClick),
                         {-1.18f, 0, 0}, {0.76f, 0.38f}, "back");
    screen->backMenuButtonHolder->AddComponent<Animation>();

    // Nine tiles, three by three, in the order of the powers.
    for (int id = 0; id < PowerData::numberOfPowersInTheGame; ++id) {
        SceneObject* placeholder = NewSceneObject("Power Placeholder " + std::to_string(id), root);
        // The remainder gives the column and the quotient the row: id 0 lies at (-0.95, 1.75), id
        // 4 at (0, 0.89) and id 8 at (0.95, 0.03).
        placeholder->localPosition = {(id % 3 - 1) * 0.95f, 1.75f - (id / 3) * 0.86f, 0};
        auto* component = placeholder->AddComponent<PowerPlaceholder>();
        component->powerID = id;
        component->placeHolderSprite = Picture(placeholder, "Marker", Art::kSlot, {}, 39)->gameObject();
        // Pushed in order of id, so the index in the array and the placeholder's powerID agree.
        screen->placeHoldersArray.push_back(placeholder);
    }
    // Created empty; this function puts only the placeholders in place, not the tiles themselves.
    screen->powerPrefabsHolder = NewSceneObject("Power Tiles", root);
    // The ring is 0.9 wide around tiles of 0.74, leaving 0.08 free on each side. Order 44 draws it
    // above a tile's frames and picture.
    screen->powerSelectionBrackets = Picture(root, "Selection Brackets", Art::kBrackets, {0, 0, -1}, 44)->gameObject();
    screen->powerNameText = Text(root, "Power Name", {0, -0.3f, 0}, 0.2f, kGold)->gameObject();
    // Four lines of it stay clear of the last row of tiles above and the values below.
    screen->powerDescriptionText = Text(root, "Power Description", {0, -0.645f, 0}, 0.115f, kParchment)->gameObject();
    screen->powerDescriptionText->AddComponent<Animation>();

    auto* unlock = NewSceneObject("Unlock Group", root)->AddComponent<UnlockPowerGroup>();
    unlock->unlockTextObject = Text(unlock->gameObject(), "Unlock Text", {0, -1.15f, 0}, 0.14f, kGold)->gameObject();

    auto* upgrade = NewSceneObject("Upgrade Group", root)->AddComponent<UpgradePowers>();
    // The holder is the component's own object, so switching it off also hides the texts and the
    // button built under it.
    upgrade->holder = upgrade->gameObject();
    upgrade->strengthText = Text(upgrade->holder, "Strength Text", {0, -1.05f, 0}, 0.15f, kParchment)->gameObject();
    upgrade->strengthText->AddComponent<Animation>();
    upgrade->reloadText = Text(upgrade->holder, "Reload Text", {0, -1.3f, 0}, 0.15f, kParchment)->gameObject();
    upgrade->reloadText->AddComponent<Animation>();
    // Filled in by TwoToneButton, which hands back its label; here that label becomes the price.
    TextMesh* price = nullptr;
    upgrade->buttonHolder =
        TwoToneButton(upgrade->holder, "Upgrade Button", GLOAMVAT_OPERATION(upgrade, ClickOnUpgradeButton),
                      {-0.62f, -1.78f, 0}, {1.1f, 0.4f}, upgrade->buttonLightForeground,
                      upgrade->buttonDarkForeGround, price);
    // The button says what it does above its price.
    TextMesh* upgradeWord = CrispText(upgrade->buttonHolder, "Upgrade Label", {0, 0.09f, 0}, 0.12f, kInk, 41);
    Translated(upgradeWord, "upgrade");
    scene_building::FitToWidth(upgradeWord, 1.1f - 2 * scene_building::kLabelMargin);
    // The label was made for the middle of the button, so it is shrunk and moved below the word.
    // The fit comes last, so that it works on the final character size. With 0.35 units around x =
    // 0.08 the price starts at -0.095 at the furthest, clear of the coin's centre at -0.2.
    price->characterSize *= 0.8f;
    price->gameObject()->localPosition = {0.08f, -0.1f, 0};
    // Centred right of the coin: a four-digit price is drawn smaller rather than reach it.
    scene_building::FitToWidth(price, 0.35f);
    upgrade->buttonpriceText = price->gameObject();
    SpriteRenderer* coin = Picture(upgrade->buttonHolder, "Coin", "Textures/Items/Coin", {-0.2f, -0.105f, 0}, 41);
    coin->gameObject()->localScale = {0.17f, 0.17f, 1};

    // Same size and height as the upgrade button and mirrored about the middle: one spans -1.17 to
    // -0.07, the other 0.07 to 1.17.
    TranslatedButton(root, "Info Button", GLOAMVAT_OPERATION(screen, PressOnInfoButton), {0.62f, -1.78f, 0},
                     {1.1f, 0.4f}, "allLevels");

    auto* select = NewSceneObject("Select Group", root)->AddComponent<SelectPowerButton>();
    TextMesh* selectLabel = nullptr;
    // As with the upgrade button, the two plates are written straight into the component's fields;
    // the grey one takes the dark plate's place.
    select->buttonHolder =
        TwoToneButton(select->gameObject(), "Select Button",
                      GLOAMVAT_OPERATION(select, PressSelectOrDeselectButton), {0, -2.3f, 0}, {1.5f, 0.44f},
                      select->buttonLightForeground, select->publicGreyForeground, selectLabel);
    select->selectText = selectLabel->gameObject();
    select->selectText->AddComponent<Animation>();

    auto* count = NewSceneObject("Selected Count", root)->AddComponent<NumberOfSelectedPowersText>();
    // The field holds the text's object and not the TextMesh, as the other text fields of these
    // screens do.
    count->textMesh = Text(count->gameObject(), "Count Text", {0, -2.7f, 0}, 0.14f, kParchment)->gameObject();
}

void BuildPowersUpgradeInfo(NamesHolder& names) {
    SceneObject* root = names.powersUpgradeInfoScreen;
    if (!root) return;
    auto* table = root->AddComponent<PowersUpgradeInfo>();
    table->topGroup = NewSceneObject("Top", root);
    TranslatedButton(table->topGroup, "Back Button", GLOAMVAT_OPERATION(table, BackButtonPressed),
                     {-1.18f, 0, 0}, {0.76f, 0.38f}, "back");
    table->powerNameText = Text(table->topGroup, "Power Name", {0.3f, 0, 0}, 0.2f, kGold)->gameObject();

    // No sprite yet, since the table serves whichever power it is opened for.
    SpriteRenderer* picture = Picture(root, "Power Sprite", nullptr, {0, 2.0f, 0}, 42);
    picture->gameObject()->localScale = {0.6f, 0.6f, 1};
    table->powerSprite = picture->gameObject();

    // Columns, headers and the arrays below are matched by index, so a new or moved column has to
    // change in all three. Index 2, for example, is the "reload" header at x = 0.35, whose values
    // go to arrayOfPowerValues.
    const float columns[4] = {-1.05f, -0.35f, 0.35f, 1.1f};
    const char* headers[4] = {"level", "strength", "reload", "price"};
    SceneObject* grid = NewSceneObject("Level Table", root);
    for (int c = 0; c < 4; ++c) Translated(Text(grid, std::string("Header ") + headers[c], {columns[c], 1.3f, 0}, 0.12f, kGold), headers[c]);
    std::vector<SceneObject*>* arrays[4] = {&table->arrayOfLevelValues, &table->arrayOfStrengthValues, &table->arrayOfPowerValues,
                                            &table->arrayOfUpgradePriceValues};
    // Row j lies at y = 0.95 - 0.3 * j, so 0.95, 0.65 and so on. Each array receives one text per
    // row in this order, which makes its index the row number.
    for (int j = 0; j < PowersUpgradeInfo::numberOfRows; ++j)
        for (int c = 0; c < 4; ++c)
            arrays[c]->push_back(
                Text(grid, std::string(headers[c]) + " " + std::to_string(j), {columns[c], 0.95f - j * 0.3f, 0}, 0.15f, kParchment)->gameObject());
    // The strength texts and the arrow share the table's frame; only the arrow's column differs.
    SceneObject* arrowColumn = NewSceneObject("Arrow Column", grid);
    // The column holds the sideways place and a lift of 0.05, so the arrow itself only has to take
    // over the y of a row's text to point at it.
    arrowColumn->localPosition = {-1.4f, 0.05f, 0};
    table->arrowToCurrentLevel = Picture(arrowColumn, "Arrow To Current Level", Art::kLevelArrow, {}, 42)->gameObject();
}
}  // namespace

void BuildPowers(NamesHolder& names) {
    RegisterArt();
    RegisterClips();
    // Only the builders are registered; each call makes a new tree under the parent it is given.
    // The paths must match the ones used to create the objects.
    Assets::RegisterTemplate("Prefabs/BattlePower/BattlePowerPrefab", BuildBattlePowerPrefab);
    Assets::RegisterTemplate("Prefabs/PowersMenu/PowersMenuPowerPrefab", BuildPowersMenuPowerPrefab);
    // The slots' handlers look for the panel's component only when pressed, so they do not depend
    // on the panel having been built first.
    BuildBattlePowerInfoPanel(names);
    BuildBattleSlots(names);
    BuildPowersScreen(names);
    BuildPowersUpgradeInfo(names);
}

}  // namespace powers_building
