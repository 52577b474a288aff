#pragma once
// Small operations on the scene objects that screens are made of: texts, pictures, tints and
// switching on and off. A missing object or component is left alone. They need only the engine, the
// translation table and the pictures (BattleAssets), so the rules and the screens alike use them.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "game/core/ItemType.h"

class ScreenElements {
public:
    // The text of the object's TextMesh, then fitted to its width where the object asks for it.
    static void SetText(SceneObject* object, const std::string& text);
    // What fits a text just set (FitTextToWidth::FitTextOf, presentation, installed by
    // InstallGameServices); it runs in the same call.
    using TextFitter = void (*)(SceneObject* object);
    static void SetTextFitter(TextFitter fitter);
    static std::string GetText(const SceneObject* object);
    static void Show(SceneObject* object, bool shown);
    // Off and on again, so that the object's appearance animation starts over.
    static void Restart(SceneObject* object);
    static void SetSprite(SceneObject* object, std::shared_ptr<const Sprite> sprite);
    // The item type's picture, placed at `place`; y = 0 for a picture centred on its pivot (a
    // standing picture keeps the row's height).
    static void SetItemPicture(SceneObject* object, ItemType type, Vector3 place);
    // The picture tinted white at this opacity.
    static void SetOpacity(SceneObject* object, float opacity);
    // The tint of the object's picture and the colour of its text, whichever it has.
    static void SetColour(SceneObject* object, Color colour);
    // The text of the key in the player's language; empty without a translation table.
    static std::string Translate(const std::string& key);
};
