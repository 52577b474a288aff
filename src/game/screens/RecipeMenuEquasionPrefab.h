#pragma once
// One row of the recipe book: the result and its two ingredients for a discovered recipe, or
// an unlock button with the price in gold. A press on the row starts dragging the list; a
// release less than 10 pixels (vertically) from the press is a tap on what was pressed.
#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/alchemy/Recipe.h"
#include "game/core/ItemType.h"

class RecipeMenuEquasionPrefab : public Component {
public:
    int32_t recipeLevelID = 0;
    SceneObject* itemSpriteObject = nullptr;
    SceneObject* firstIngredientItemSpriteObject = nullptr;
    SceneObject* secondIngredientItemSpriteObject = nullptr;
    SceneObject* itemSpriteShadow = nullptr;
    SceneObject* characterNameText = nullptr;
    SceneObject* equalsGroup = nullptr;
    SceneObject* unlockGroup = nullptr;
    SceneObject* unlockButtonBackgroundSprite = nullptr;
    SceneObject* unlockButtonDownShadow = nullptr;
    SceneObject* unlockPriceText = nullptr;
    int32_t unlockPrice = 0;
    std::optional<Recipe> thisRecipe;
    Vector3 mouseClickPositionInPixels;
    ItemType firstIngredientType = ItemType::Null;
    ItemType secondIngredientType = ItemType::Null;
    ItemType resultIngredientType = ItemType::Null;

    static constexpr float tapDistanceInPixels = 10;

    void ShowUnlockedItem(const Recipe& recipe);
    void ShowLockedItem(const Recipe& recipe, int32_t price);
    void ShowOrHideCharacterName(bool trueIfCharacterNameShouldBeShown, int32_t characterID);
    // Presses.
    void MouseOnUnlockButton();
    void MouseOnItemOrIngredient();
    // Releases.
    void MouseOffUnlockButton();
    void MouseOffFirstIngredient();
    void MouseOffSecondIngredient();
    void MouseOffResultIngredient();

private:
    void RememberTheRecipe(const Recipe& recipe);
    // Ends the list's drag; true when the release is a tap.
    bool ReleaseIsATap();
    void BuyTheRecipe();
    static void ShowInformationAbout(ItemType type);
};
