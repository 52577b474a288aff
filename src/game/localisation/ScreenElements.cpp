/*
 * Changes the text, picture, tint and active state of scene objects; a null object is passed over,
 * as is a missing renderer or text mesh. Setting a text ends in a fitting function shared by the
 * whole program, which has to be installed before the first text is set. Translations and item
 * pictures are looked up anew at each call.
 */
#include "game/localisation/ScreenElements.h"

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "game/core/BattleAssets.h"
#include "game/localisation/TranslationData.h"

namespace {
ScreenElements::TextFitter textFitter = nullptr;
bool missingFitterLogged = false;
}  // namespace

void ScreenElements::SetTextFitter(TextFitter fitter) { textFitter = fitter; }

void ScreenElements::SetText(SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* mesh = object->GetComponent<TextMesh>()) mesh->text = text;
    if (textFitter) {
        // Runs after the text is stored, so the fitter sees the new words; it is called even for
        // an object without a TextMesh.
        textFitter(object);
    } else if (!missingFitterLogged) {
        missingFitterLogged = true;
        Log::Write("ERROR! no text fitting is installed; ScreenElements::SetText leaves texts at their size");
    }
}

std::string ScreenElements::GetText(const SceneObject* object) {
    const TextMesh* mesh = object ? object->GetComponent<TextMesh>() : nullptr;
    return mesh ? mesh->text : std::string();
}

void ScreenElements::Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ScreenElements::Restart(SceneObject* object) {
    if (!object) return;
    // An object that was off before the call also ends up on.
    object->SetActive(false);
    object->SetActive(true);
}

void ScreenElements::SetSprite(SceneObject* object, std::shared_ptr<const Sprite> sprite) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = std::move(sprite);
}

void ScreenElements::SetOpacity(SceneObject* object, float opacity) {
    if (!object) return;
    // Replaces the whole colour, so a tint set earlier by SetColour is lost.
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->color = Color(1, 1, 1, opacity);
}

void ScreenElements::SetColour(SceneObject* object, Color colour) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->color = colour;
    if (auto* mesh = object->GetComponent<TextMesh>()) mesh->color = colour;
}

std::string ScreenElements::Translate(const std::string& key) {
    TranslationData* texts = TranslationData::Instance();
    return texts ? texts->GetTextBasedOnTextID(key) : std::string();
}

void ScreenElements::SetItemPicture(SceneObject* object, ItemType type, Vector3 place) {
    if (!object) return;
    BattleAssets* pictures = BattleAssets::Find();
    std::shared_ptr<const Sprite> sprite = pictures ? pictures->GetSpriteForTheItemOfThisType(type) : nullptr;
    // A null sprite is passed on too and clears the old picture.
    SetSprite(object, sprite);
    // With place.y at 0.5, a pivot.y of 0.5 gives height 0, while a pivot.y of 0, or no sprite,
    // keeps 0.5.
    if (sprite && sprite->pivot.y > 0) place.y = 0;
    object->localPosition = place;
}
