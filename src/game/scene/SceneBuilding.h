#pragma once
// Small helpers for building the scene in code: texts, buttons, plain pictures and sounds.
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "game/ui/Button.h"
#include "game/ui/ScreenAnchor.h"

namespace scene_building {

// A text mesh on a new child object; `height` is its line height in world units.
TextMesh* Text(SceneObject* parent, const std::string& name, Vector3 position, float height, Color color, int sortingOrder = 50);
// A label keeps this far (world units) from each end of its button, clear of the rounded rim.
inline constexpr float kLabelMargin = 0.07f;
// The text is drawn smaller whenever its widest line would be wider than `width` units (see
// FitTextToWidth); returns the text.
TextMesh* FitToWidth(TextMesh* text, float width);
// A button with a plate of `size` units and a label, bound to its operation; the label fits
// within the plate less kLabelMargin at each end.
SceneObject* MakeButton(SceneObject* parent, const std::string& name, ButtonBinding binding, Vector3 position,
                        Vector2 size, const std::string& label);
// A group that keeps `offset` world units from the safe area's top or bottom (or above its
// middle) and follows the window when it changes shape.
SceneObject* Anchored(SceneObject* parent, const std::string& name, ScreenAnchor::Edge edge, float offset);
// A 1 x 1 unit picture of one colour, registered under `path` (so a real file can replace it).
std::shared_ptr<const Sprite> SolidSprite(const std::string& path, Color color);
// The synthesised sound effect or music loop of that name, made on first use and then shared.
std::shared_ptr<const AudioClip> SoundClip(const std::string& name);
// Pictures the screens use that no other art set provides yet (portraits, effect markers).
void RegisterSceneArt();

}  // namespace scene_building
