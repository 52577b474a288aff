#pragma once
// Helpers for building the menu screens and panels in code: crisp and translated texts, buttons
// bound to their operations, pictures, plates and areas that stop touches from reaching what
// lies behind a panel. Built on scene_building.
#include <functional>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "game/ui/Button.h"

class NamesHolder;

namespace menu_building {

extern const Color kParchment;
extern const Color kGold;
extern const Color kDim;
extern const Color kDark;

// A text `height` units tall, sized crisply for the screen and drawn at `sortingOrder`.
TextMesh* Label(SceneObject* parent, const std::string& name, Vector3 position, float height, Color color, int sortingOrder = 50);
// The same, showing the translation of `key` whenever it is switched on; with `wrapAt` > 0 its
// lines are wrapped at that many characters.
TextMesh* TranslatedLabel(SceneObject* parent, const std::string& name, const std::string& key, Vector3 position, float height,
                          Color color, int sortingOrder = 50, int wrapAt = 0);
// A text set by code whose lines are wrapped at `wrapAt` characters each time it is switched on.
TextMesh* WrappedLabel(SceneObject* parent, const std::string& name, Vector3 position, float height, Color color, int sortingOrder,
                       int wrapAt);
// A Button bound to its operation, labelled with the translation of `key` (no label for an
// empty key). `layer` raises its plate, label and touch area together.
SceneObject* ActionButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                          Vector3 position, Vector2 size, const std::string& key, int layer = 0);
// The same with a fixed text instead of a translated one.
SceneObject* TextButton(SceneObject* parent, const std::string& name, ButtonBinding binding, Vector3 position,
                        Vector2 size, const std::string& text, int layer = 0);
// A picture `size` units tall (its width follows the sprite's shape).
SceneObject* Picture(SceneObject* parent, const std::string& name, Vector3 position, float size,
                     std::shared_ptr<const Sprite> sprite, int sortingOrder);
// A plate of one colour, registered under `path` so a real picture can replace it.
SceneObject* Plate(SceneObject* parent, const std::string& name, Vector3 position, Vector2 size, const std::string& path, Color colour,
                   int sortingOrder);
// A rounded button face of `size` units tinted `colour` (highlights, button foregrounds).
SceneObject* Face(SceneObject* parent, const std::string& name, Vector3 position, Vector2 size, Color colour, int sortingOrder);
// A touch area that takes presses over its rectangle and does nothing with them.
TouchArea* TouchBlocker(SceneObject* parent, Vector3 position, Vector2 size, int sortingOrder);
// A screen's dark background, tall enough for any phone.
void ScreenBackground(SceneObject* screen);
// The screen's title at the top of the safe area (kept there by the screen's layout).
TextMesh* Title(SceneObject* parent, const std::string& key, float y);

// Every menu screen and panel of the recipe book, progress, settings and notices.
void BuildMenuScreens(NamesHolder& names);
void BuildRecipeBook(NamesHolder& names);
void BuildProgressScreens(NamesHolder& names);
void BuildSettingsScreens(NamesHolder& names);
void BuildMessagePanels(NamesHolder& names);

}  // namespace menu_building
