/*
 * Fills the notice of a recipe with its text and three item pictures. ShowMessage refuses a notice
 * without a recipe by throwing, and passes the others to ShowRecipePanelTextAndSprites. That
 * method logs standard exceptions instead of handing them on.
 */
#include "game/screens/RecipeMessagePanel.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/PrefabsAndTextures.h"

namespace {
// The item's picture at its place; y = 0 instead for a picture whose pivot lies above its bottom.
void ShowItemPicture(SceneObject* object, ItemType type, Vector3 place) {
    if (!object) return;
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();
    std::shared_ptr<const Sprite> sprite = pictures ? pictures->GetSpriteForTheItemOfThisType(type) : nullptr;
    // A null sprite is assigned too, so the picture of an earlier recipe does not stay when there
    // is none for this type.
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    // A pivot y of 0.5 turns the given y of -0.035 into 0, while a pivot y of 0 keeps -0.035.
    if (sprite && sprite->pivot.y > 0) place.y = 0;
    object->localPosition = place;
}
}  // namespace

void RecipeMessagePanel::ShowRecipePanelTextAndSprites(const std::string& text, const Recipe& recipe) {
    try {
        if (messageText)
            if (auto* mesh = messageText->GetComponent<TextMesh>()) mesh->text = text;
        ShowItemPicture(itemSpriteObject, recipe.resultType, {0.64f, -0.035f, -1});
        ShowItemPicture(firstIngredientItemSpriteObject, recipe.firstIngredient, {-0.728f, -0.035f, -1});
        ShowItemPicture(secondIngredientItemSpriteObject, recipe.secondIngredient, {-0.038f, -0.035f, -1});
    } catch (const std::exception& error) {
        Log::Write(std::string("ERROR when trying to show recipe message panel: ") + error.what());
    }
}

void RecipeMessagePanel::ShowMessage(const MessageData& message) {
    // The check comes before the recipe is dereferenced, and the throw lies outside the other
    // method's try block, so it reaches the caller.
    if (!message.recipe) throw std::runtime_error("a recipe message without a recipe");
    ShowRecipePanelTextAndSprites(message.messageText, *message.recipe);
}
