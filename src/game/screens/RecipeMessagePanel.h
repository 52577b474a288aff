#pragma once
// The panel of a discovered recipe: the text, the result and its two ingredients.
#include <string>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/alchemy/Recipe.h"

class RecipeMessagePanel : public Component {
public:
    SceneObject* messageText = nullptr;
    SceneObject* itemSpriteObject = nullptr;
    SceneObject* firstIngredientItemSpriteObject = nullptr;
    SceneObject* secondIngredientItemSpriteObject = nullptr;

    void ShowRecipePanelTextAndSprites(const std::string& text, const Recipe& recipe);
    // Plays "hide" after the delay; the message queue starts it on itself.
    Routine HideAfterDelay(float delay);
    // Bound to the end of the "hide" animation.
    void TellMessageManagerThatThePanelIsHidden();
};
