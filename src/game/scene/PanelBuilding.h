#pragma once
// Helpers for the panels and menu screens built in code: a panel that lies over what is behind it
// and takes every touch that misses its buttons, buttons that sit above such a panel, and the
// small clips and pictures the menus and overlays play and show.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/ui/Button.h"

namespace panel_building {

// Drawing (and touch) orders: every panel sits above the board and its effects; the black
// overlay of screen switches stays above them all.
inline constexpr int kGameOverOrder = 300;
inline constexpr int kQuitPanelOrder = 400;
inline constexpr int kMenuPanelOrder = 400;
inline constexpr int kTutorialOrder = 500;

// A panel object with a dark plate of `size` units and a screen-wide area under it that swallows
// touches, so nothing behind the panel can be pressed while it is up.
SceneObject* Panel(SceneObject* parent, const std::string& name, Vector2 size, int order, float dim = 0.55f);
// A button on a panel of that order (drawn and pressed above the panel), bound to its operation.
SceneObject* PanelButton(SceneObject* parent, const std::string& name, ButtonBinding binding,
                         Vector3 position, Vector2 size, const std::string& textKey, int order);
// A translated text: the key's text in the player's language, shown again whenever it is switched
// on; with a `wrapLimit`, wrapped into lines of at most that many characters.
SceneObject* TranslatedText(SceneObject* parent, const std::string& name, const std::string& key, Vector3 position,
                            float height, Color color, int order, int wrapLimit = 0);
// The clips of the menus and overlays (fades of panels, pops, the coin-up number) and the
// pictures they use, registered under their asset paths so real art can replace them.
void RegisterMenuClipsAndPictures();

}  // namespace panel_building
