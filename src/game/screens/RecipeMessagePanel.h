#pragma once
// The panel of a discovered recipe: the text, the result and its two ingredients. The queue
// places it, plays "show" and starts its hide after 2 s.
#include <string>

#include "engine/SceneObject.h"
#include "game/alchemy/Recipe.h"
#include "game/ui/MessagePanel.h"

class RecipeMessagePanel : public MessagePanel {
public:
    SceneObject* messageText = nullptr;
    SceneObject* itemSpriteObject = nullptr;
    SceneObject* firstIngredientItemSpriteObject = nullptr;
    SceneObject* secondIngredientItemSpriteObject = nullptr;

    void ShowRecipePanelTextAndSprites(const std::string& text, const Recipe& recipe);
    // Fills the panel from a recipe notice; a notice without a recipe is refused with an error.
    void ShowMessage(const MessageData& message) override;
};
