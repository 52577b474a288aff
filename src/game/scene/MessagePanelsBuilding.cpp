// The notice panels, the item information panel, their clips, and the pictures the menu screens
// draw that no other art set provides yet.
#include <cmath>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "game/battle/BattleInput.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/MenuBuilding.h"
#include "game/screens/GenericMessagPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/screens/RecipeMessagePanel.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/Button.h"
#include "game/ui/MessageManager.h"

namespace menu_building {
namespace {
// Notices lie over every screen and panel; only the black fade is in front of them.
constexpr int kNoticeLayer = 400;
// The item information panel lies over every screen and takes all touches while it is up.
constexpr int kInfoLayer = 300;

// A picture painted by a function of (x, y) in [0, 1] (y upwards).
template <class Paint>
std::shared_ptr<Sprite> Painted(int size, Paint paint) {
    // The pixels per unit equal the size, so the picture is one unit square at any resolution.
    // Adding 0.5 samples the middle of each pixel, and the subtraction turns y upwards: at size
    // 48, row 0 gives about 0.99 and row 47 about 0.01. The size and the paint function are
    // captured by copy, so the painter doesn't depend on this call's locals.
    return PaintedSprite(size, size, static_cast<float>(size), [size, paint](Image& image) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.rgba[static_cast<size_t>(y * size + x)] = RgbaPixel(paint((x + 0.5f) / size, 1.0f - (y + 0.5f) / size));
    });
}

// Registers painters under paths, not finished pictures; as with the dungeon wall, a picture that
// already exists under a path is kept. The colours are captured by copy because a painter can run
// after this function has returned.
void RegisterMenuArt() {
    const Color steel = Color::FromBytes(196, 190, 200), dark = Color::FromBytes(70, 64, 76);
    Assets::RegisterPainting("Textures/UI/Lock", [=] {
        return Painted(48, [=](float x, float y) {
            float dx = x - 0.5f, dy = y - 0.62f;
            float ring = std::sqrt(dx * dx + dy * dy);
            // The shackle is the part above y 0.5 of a ring around (0.5, 0.62). It reaches down
            // behind the body, which ends at 0.55, and since the body is tested first below, the
            // two join without a gap.
            bool shackle = y > 0.5f && ring > 0.16f && ring < 0.26f;
            bool body = x > 0.2f && x < 0.8f && y > 0.1f && y < 0.55f;
            bool hole = std::fabs(x - 0.5f) < 0.05f && y > 0.22f && y < 0.4f;
            if (body) return hole ? dark : steel;
            return shackle ? steel : Color::Clear();
        });
    });
    // Makes the painter for one state of the box, so the full and empty pictures share their frame
    // exactly and differ only in the tick. The flag is copied into each inner function, because
    // the parameter is gone once this one returns.
    auto box = [](bool full) {
        return [full] {
            return Painted(48, [full](float x, float y) {
                bool frame = x > 0.1f && x < 0.9f && y > 0.1f && y < 0.9f && !(x > 0.2f && x < 0.8f && y > 0.2f && y < 0.8f);
                // A tick from the lower left up to the right.
                float t1 = std::fabs((y - 0.45f) + (x - 0.3f));
                // The tick's strokes meet at (0.45, 0.3): the first falls there from (0.3, 0.45),
                // and the second climbs 1.3 for each unit across, to about 0.76 at x 0.8. Both
                // values are vertical distances from those lines. The ranges of x below overlap
                // from 0.44 to 0.46, so no gap shows at the corner.
                float t2 = std::fabs((y - 0.3f) - (x - 0.45f) * 1.3f);
                bool tick = full && ((x > 0.28f && x < 0.46f && t1 < 0.07f) || (x > 0.44f && x < 0.8f && t2 < 0.08f));
                return frame || tick ? Color::White() : Color::Clear();
            });
        };
    };
    Assets::RegisterPainting("Textures/UI/MenuBoxFull", box(true));
    Assets::RegisterPainting("Textures/UI/MenuBoxEmpty", box(false));
    Assets::RegisterPainting("Textures/UI/SliderKnob", [] {
        return Painted(48, [](float x, float y) {
            float d = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f));
            return d < 0.36f ? Color::FromBytes(244, 180, 27) : d < 0.46f ? Color::FromBytes(120, 84, 20) : Color::Clear();
        });
    });
}

// Notices grow in and shrink away; the end of "hide" tells the queue the panel is gone.
void RegisterNoticeClips() {
    using P = AnimatedProperty;
    // The height overshoots to 1.08 and settles at 1. Both scales end at exactly 1, which also
    // undoes the 0.05 height that the hide clip leaves behind, so a panel can be shown again after
    // hiding.
    auto show = std::make_shared<AnimationClip>();
    show->name = "show";
    show->Track("", P::ScaleY, {{0, 0.1f}, {0.12f, 1.08f}, {0.2f, 1}});
    show->Track("", P::ScaleX, {{0, 0.9f}, {0.2f, 1}});
    AnimationClips::Register(show);
    auto hide = std::make_shared<AnimationClip>();
    hide->name = "hide";
    hide->Track("", P::ScaleY, {{0, 1}, {0.2f, 0.05f}});
    // The event stands at the time of the last key, 0.2, so the queue hears of it only when the
    // panel has finished shrinking. One clip serves every notice, so the panel arrives as an
    // argument; an object without a MessagePanel is passed over.
    hide->Event(0.2f, [](SceneObject* panel) {
        if (auto* notice = panel->GetComponent<MessagePanel>()) notice->TellMessageManagerThatThePanelIsHidden();
    });
    AnimationClips::Register(hide);
}

// The rim is 0.06 larger than the plate both ways and drawn one order lower, which leaves a gold
// border of 0.03 on each side. The panel is returned switched on, so the caller hides it when its
// contents are complete.
SceneObject* NoticePanel(const std::string& name, float height) {
    SceneObject* panel = NewSceneObject(name);
    panel->AddComponent<Animation>();
    Plate(panel, "Rim", {0, 0, 0.2f}, {3.1f, height + 0.06f}, "Textures/UI/NoticeRim", Color::FromBytes(244, 180, 27), kNoticeLayer);
    Plate(panel, "Plate", {0, 0, 0.1f}, {3.04f, height}, "Textures/UI/NoticePlate", Color::FromBytes(34, 28, 40), kNoticeLayer + 1);
    return panel;
}

// Needs the MessageManager to exist already; without it no notice is built. Each panel is filled,
// hidden and only then handed to the manager.
void BuildNotices(NamesHolder&) {
    MessageManager* messages = MessageManager::Instance();
    if (!messages) return;
    SceneObject* genericObject = NoticePanel("Generic Message Panel", 0.62f);
    auto* generic = genericObject->AddComponent<GenericMessagPanel>();
    // The picture starts without a sprite, which makes its scale 0.46, the right one for an item
    // picture one unit tall that is set later.
    generic->imageSpriteObject = Picture(genericObject, "Picture", {-1.2f, 0, 0}, 0.46f, nullptr, kNoticeLayer + 2);
    TextMesh* text = WrappedLabel(genericObject, "Text", {0.2f, 0, 0}, 0.14f, kParchment, kNoticeLayer + 3, 30);
    generic->messageText = text->gameObject();
    // Taken from the built position and not written as a number again, so it follows if the text
    // is moved above. It gives the panel the text's place next to a picture.
    generic->textXBesidePicture = text->gameObject()->localPosition.x;
    genericObject->SetActive(false);
    messages->genericMessagePanel = genericObject;

    SceneObject* recipeObject = NoticePanel("Recipe Message Panel", 0.82f);
    auto* recipe = recipeObject->AddComponent<RecipeMessagePanel>();
    recipe->messageText = Label(recipeObject, "Text", {0, 0.27f, 0}, 0.14f, kGold, kNoticeLayer + 3)->gameObject();
    SceneObject* line = NewSceneObject("Recipe", recipeObject);
    line->localPosition = {0, -0.1f, 0};
    // The line reads as first plus second equals result, with about 0.34 from the middle of one
    // part to the next. Moving or enlarging one part therefore means shifting its neighbours.
    recipe->firstIngredientItemSpriteObject = Picture(line, "First Ingredient", {-0.728f, -0.035f, -1}, 0.4f, nullptr, kNoticeLayer + 2);
    Label(line, "Plus", {-0.383f, 0, 0}, 0.22f, kParchment, kNoticeLayer + 3)->text = "+";
    recipe->secondIngredientItemSpriteObject = Picture(line, "Second Ingredient", {-0.038f, -0.035f, -1}, 0.4f, nullptr, kNoticeLayer + 2);
    Label(line, "Equals", {0.3f, 0, 0}, 0.22f, kParchment, kNoticeLayer + 3)->text = "=";
    recipe->itemSpriteObject = Picture(line, "Result", {0.64f, -0.035f, -1}, 0.4f, nullptr, kNoticeLayer + 2);
    recipeObject->SetActive(false);
    messages->recipeMessagePanel = recipeObject;
}

// A picture of the panel's recipe line that opens its own information when tapped.
SceneObject* TappablePicture(SceneObject* parent, const std::string& name, float x, ButtonBinding binding) {
    SceneObject* object = Picture(parent, name, {x, -0.113f, -1}, 0.48f, nullptr, kInfoLayer + 3);
    auto* area = object->AddComponent<TouchArea>();
    area->size = {1.2f, 1.2f};
    // Has to be above the panel's touch blocker, which covers this spot at kInfoLayer and would
    // otherwise take the tap.
    area->sortingOrder = kInfoLayer + 5;
    object->AddComponent<Button>()->Bind(std::move(binding));
    return object;
}

void BuildItemInformation(NamesHolder& names) {
    SceneObject* root = names.itemInfoPanel;
    if (!root) return;
    auto* panel = root->GetComponent<ItemInfoPanel>();
    // The registry's object may carry the component already, and then that one is used, so the
    // buttons and the fields filled below belong to a single panel.
    if (!panel) panel = root->AddComponent<ItemInfoPanel>();
    // The function given to the battle input at the end can outlive this call and even the panel,
    // so it holds this reference, which it checks before each use, instead of the bare pointer.
    Ref<ItemInfoPanel> owner(panel);
    root->localPosition = {0, 0, -20};
    SceneObject* dim = Plate(root, "Dim", {0, 0, 1}, {3.6f, 8.5f}, "Textures/UI/Dim", Color::Black(), kInfoLayer);
    // The sprite is black already, so the white tint leaves its colour alone and only sets the
    // opacity: what lies behind shows through at 0.3 of its strength.
    dim->GetComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0.7f);
    // Covers the same rectangle as the dim plate. The back button and the tappable ingredients
    // have higher touch orders, so they still get their presses.
    TouchBlocker(root, {0, 0, 0}, {3.6f, 8.5f}, kInfoLayer);
    Plate(root, "Rim", {0, 0, 0.6f}, {3.06f, 4.06f}, "Textures/UI/NoticeRim", Color::FromBytes(244, 180, 27), kInfoLayer + 1);
    Plate(root, "Plate", {0, 0, 0.5f}, {3.0f, 4.0f}, "Textures/UI/NoticePlate", Color::FromBytes(34, 28, 40), kInfoLayer + 2);

    // The description gets the panel's width and the height between the picture and the recipe:
    // seven lines, enough for the longest description in any language.
    // Above it the item's name; beside the picture its stage, for an item that has stages, and
    // what the diamonds over item pictures count.
    panel->itemNameTextObject = Label(root, "Name", {0, 1.84f, 0}, 0.17f, kGold, kInfoLayer + 4)->gameObject();
    panel->itemSpriteObject = Picture(root, "Item", {0, 1.27f, 0}, 0.7f, nullptr, kInfoLayer + 3);
    // Stage, recipe and contract each hang on an object of their own, so the panel can switch a
    // whole part with one call. This one shares the picture's centre, which puts its two texts
    // 0.92 to the left and right of the item.
    panel->stageGroup = NewSceneObject("Stage", root);
    panel->stageGroup->localPosition = {0, 1.27f, 0};
    panel->stageTextObject = Label(panel->stageGroup, "Stage Number", {-0.92f, 0, 0}, 0.13f, kParchment, kInfoLayer + 4)->gameObject();
    TranslatedLabel(panel->stageGroup, "Diamonds", "itemStageDiamonds", {0.92f, 0, 0}, 0.08f, kDim, kInfoLayer + 4, 24);
    // The room starts at the picture's lower edge, 1.27 - 0.35 = 0.92, and ends at the recipe's
    // label, centred on -0.55 + 0.38 = -0.17. Moving either changes how many lines fit.
    panel->itemDescriptionTextObject = WrappedLabel(root, "Description", {0, 0.5f, 0}, 0.13f, kParchment, kInfoLayer + 4, 40)->gameObject();

    panel->recipeGroup = NewSceneObject("Recipe", root);
    panel->recipeGroup->localPosition = {0, -0.55f, 0};
    TranslatedLabel(panel->recipeGroup, "Recipe Label", "itemRecipe", {0, 0.38f, 0}, 0.14f, kDim, kInfoLayer + 4);
    // The result stands first here and its two ingredients follow, the other way round from the
    // recipe notice. It is a plain picture, while the ingredients can be tapped.
    panel->recipeItemSpriteObject = Picture(panel->recipeGroup, "Result", {-0.744f, -0.113f, -1}, 0.48f, nullptr, kInfoLayer + 3);
    Label(panel->recipeGroup, "Equals", {-0.33f, 0, 0}, 0.24f, kParchment, kInfoLayer + 4)->text = "=";
    panel->recipeIngredientOneSpriteObject = TappablePicture(
        panel->recipeGroup, "First Ingredient", 0.089f, GLOAMVAT_OPERATION(panel, ClickOnFirstIngredient));
    Label(panel->recipeGroup, "Plus", {0.434f, 0, 0}, 0.24f, kParchment, kInfoLayer + 4)->text = "+";
    panel->recipeIngredientTwoSpriteObject = TappablePicture(
        panel->recipeGroup, "Second Ingredient", 0.779f, GLOAMVAT_OPERATION(panel, ClickOnSecondIngredient));

    panel->contractGroup = NewSceneObject("Contract", root);
    panel->contractGroup->localPosition = {0, -1.2f, 0};
    TranslatedLabel(panel->contractGroup, "Contract Label", "contractProgress", {-0.3f, 0, 0}, 0.15f, kDim, kInfoLayer + 4);
    panel->contractTextObject = Label(panel->contractGroup, "Contract Progress", {0.45f, 0, 0}, 0.2f, kGold, kInfoLayer + 4)->gameObject();

    SceneObject* back = ActionButton(root, "Back Button", GLOAMVAT_OPERATION(panel, BackButtonPressed),
                                     {0, -1.65f, 0}, {1.4f, 0.4f}, "back", kInfoLayer);
    BackKeyPanel::Attach(root, kInfoLayer, back);
    root->SetActive(false);

    // A long press on a battle item opens this panel.
    if (names.battleScreen)
        if (auto* input = names.battleScreen->GetComponentInChildren<BattleInput>(true))
            input->openItemInformation = [owner](const ItemType* type) {
                // The panel may have been destroyed since the function was set, and then a long
                // press does nothing. Otherwise the panel is switched on first and filled after; a
                // null type opens it without filling in anything new.
                ItemInfoPanel* p = owner.get();
                if (!p) return;
                p->gameObject()->SetActive(true);
                if (type) p->ShowInfoAboutThisItemType(*type);
            };
}
}  // namespace

// The notices and the item panel each check for what they need and return on their own, so the
// absence of one doesn't keep the other from being built.
void BuildMessagePanels(NamesHolder& names) {
    RegisterMenuArt();
    RegisterNoticeClips();
    BuildNotices(names);
    BuildItemInformation(names);
}

}  // namespace menu_building
