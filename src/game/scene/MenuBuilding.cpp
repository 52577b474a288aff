/*
 * Turns the plain texts and buttons of scene_building into menu parts with crisp text,
 * translations and a layer of their own, and starts the building of the menu screens. Texts pass
 * through Label, on which wrapping and translation are then added. Both kinds of button pass
 * through RaisedButton and differ only in how their label is filled. Pictures, plates and faces
 * are objects scaled to a size in units, each drawn at the sorting order its caller gives.
 */
#include "game/scene/MenuBuilding.h"

#include "engine/Assets.h"
#include "engine/Input.h"
#include "game/localisation/TextController111.h"
#include "game/presentation/TextLayout.h"
#include "game/scene/MenuBackgroundBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/ui/Button.h"

namespace menu_building {

// The extern declarations in the included header are what let other files see these; a const at
// namespace scope is otherwise private to its own file.
const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);
const Color kDim = Color::FromBytes(140, 130, 122);
const Color kDark = Color::FromBytes(36, 28, 22);

namespace {
// Adds one component for the text's size and one for its drawing order, and applies both at once
// by hand, so the text is set up before its screen is first shown. Each component's fields are
// filled before the call that applies them.
void MakeCrisp(TextMesh* text, float height, int sortingOrder) {
    SceneObject* object = text->gameObject();
    auto* sharp = object->AddComponent<SharpTextOnStart>();
    sharp->textMesh = text;
    sharp->sizeInUnits = height;
    sharp->ChangeValues();
    auto* order = object->AddComponent<SortingOrderForText>();
    order->sortingOrder1 = sortingOrder;
    order->ApplySortingOrder();
}

void Translate(TextMesh* text, const std::string& key) {
    auto* translated = text->gameObject()->AddComponent<TextController111>();
    translated->textCode = key;
    translated->ShowTranslatedText();
}

// Adds layer to each part's own order, so the parts keep their order among themselves: with layer
// 300, parts at 40 and 50 go to 340 and 350. The touch area must rise too, or a panel's touch
// blocker on that layer could take the button's presses. Passing true also reaches children that
// are switched off.
SceneObject* RaisedButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                          Vector3 position, Vector2 size, int layer) {
    SceneObject* button = scene_building::MakeButton(parent, name, std::move(binding), position, size, "");
    if (auto* area = button->GetComponent<TouchArea>()) area->sortingOrder += layer;
    for (auto* sprite : button->GetComponentsInChildren<SpriteRenderer>(true)) sprite->sortingOrder += layer;
    if (auto* label = button->GetComponentInChildren<TextMesh>(true)) {
        label->sortingOrder += layer;
        // The order is passed on after it was raised, since the component added here applies its
        // own stored value and would otherwise put the label back on the lower layer. The text
        // takes 0.45 of the button's height, so a button 0.4 tall gets text of 0.18.
        MakeCrisp(label, size.y * 0.45f, label->sortingOrder);
    }
    return button;
}
}  // namespace

TextMesh* Label(SceneObject* parent, const std::string& name, Vector3 position, float height, Color color, int sortingOrder) {
    TextMesh* text = scene_building::Text(parent, name, position, height, color, sortingOrder);
    MakeCrisp(text, height, sortingOrder);
    return text;
}

TextMesh* WrappedLabel(SceneObject* parent, const std::string& name, Vector3 position, float height, Color color, int sortingOrder,
                       int wrapAt) {
    TextMesh* text = Label(parent, name, position, height, color, sortingOrder);
    auto* wrapping = text->gameObject()->AddComponent<Wrapping>();
    wrapping->textMesh = text;
    wrapping->maxNumberOfSymbolsInALine = wrapAt;
    return text;
}

TextMesh* TranslatedLabel(SceneObject* parent, const std::string& name, const std::string& key, Vector3 position, float height,
                          Color color, int sortingOrder, int wrapAt) {
    TextMesh* text = wrapAt > 0 ? WrappedLabel(parent, name, position, height, color, sortingOrder, wrapAt)
                                : Label(parent, name, position, height, color, sortingOrder);
    // Translation comes last, so that the wrapping component and its limit are already on the
    // object when the translated text is first shown.
    Translate(text, key);
    return text;
}

SceneObject* ActionButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                          Vector3 position, Vector2 size, const std::string& key, int layer) {
    SceneObject* button = RaisedButton(parent, name, std::move(binding), position, size, layer);
    if (!key.empty())
        if (auto* label = button->GetComponentInChildren<TextMesh>(true)) Translate(label, key);
    return button;
}

SceneObject* TextButton(SceneObject* parent, const std::string& name, ButtonBinding binding, Vector3 position,
                        Vector2 size, const std::string& text, int layer) {
    SceneObject* button = RaisedButton(parent, name, std::move(binding), position, size, layer);
    if (auto* label = button->GetComponentInChildren<TextMesh>(true)) {
        // The words are set before the fit, because the fit depends on how wide they are.
        label->text = text;
        FitTextToWidth::FitTextOf(label->gameObject());
    }
    return button;
}

SceneObject* Picture(SceneObject* parent, const std::string& name, Vector3 position, float size, std::shared_ptr<const Sprite> sprite,
                     int sortingOrder) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    // Item pictures are one unit tall; others are scaled to the same height.
    float unitHeight = sprite && sprite->height > 0 ? sprite->sizeInUnits().y : 1.0f;
    // A sprite two units tall drawn at size 0.5 gets a scale of 0.25. Without a sprite the height
    // counts as 1, so the scale is size itself, which suits a one-unit item picture put in later.
    // The height is read before the sprite is moved into the renderer, as the pointer is empty
    // after that.
    float scale = size / (unitHeight > 0 ? unitHeight : 1.0f);
    object->localScale = {scale, scale, 1};
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = sortingOrder;
    return object;
}

SceneObject* Plate(SceneObject* parent, const std::string& name, Vector3 position, Vector2 size, const std::string& path, Color colour,
                   int sortingOrder) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    // The size goes straight into the scale, so it is a size in units only while the sprite is one
    // unit square. A picture that replaces the plain colour has to keep to that.
    object->localScale = {size.x, size.y, 1};
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = scene_building::SolidSprite(path, colour);
    renderer->sortingOrder = sortingOrder;
    return object;
}

SceneObject* Face(SceneObject* parent, const std::string& name, Vector3 position, Vector2 size, Color colour, int sortingOrder) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    // The button picture is three units wide for one tall.
    object->localScale = {size.x / 3, size.y, 1};
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Assets::LoadSprite("Textures/UI/Button");
    renderer->color = colour;
    renderer->sortingOrder = sortingOrder;
    return object;
}

TouchArea* TouchBlocker(SceneObject* parent, Vector3 position, Vector2 size, int sortingOrder) {
    SceneObject* object = NewSceneObject("Touch Blocker", parent);
    object->localPosition = position;
    auto* area = object->AddComponent<TouchArea>();
    area->size = size;
    area->sortingOrder = sortingOrder;
    return area;
}

void ScreenBackground(SceneObject* screen) {
    menu_background::DungeonWall(screen);
}

TextMesh* Title(SceneObject* parent, const std::string& key, float y) {
    return TranslatedLabel(parent, "Title", key, {0, y, 0}, 0.3f, kGold);
}

// The message panels go first because that step also registers the painted lock, tick boxes and
// slider knob, which any later builder can then load by path. It skips the notices without a
// MessageManager, and the item panel without its registry object, so both should exist before this
// call.
void BuildMenuScreens(NamesHolder& names) {
    BuildMessagePanels(names);
    BuildRecipeBook(names);
    BuildProgressScreens(names);
    BuildSettingsScreens(names);
}

}  // namespace menu_building
