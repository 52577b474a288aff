#pragma once
// The panel opened from an item (a long press in battle, a picture in the recipe book, the
// character's gold item, a contract monster): the item's name, picture, stage and description, its recipe
// once discovered (whose ingredients open in turn, to walk down a recipe chain), and the contract
// progress when the item is a level's contract monster. Whoever opens it switches it on first.
#include "engine/SceneObject.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class ItemInfoPanel : public SingletonMono<ItemInfoPanel>, public RefreshableScreen {
public:
    SceneObject* itemNameTextObject = nullptr;
    SceneObject* itemSpriteObject = nullptr;
    // "Stage 7 / 18" and what the diamonds count, shown for an item that has stages.
    SceneObject* stageGroup = nullptr;
    SceneObject* stageTextObject = nullptr;
    SceneObject* itemDescriptionTextObject = nullptr;
    SceneObject* recipeGroup = nullptr;
    SceneObject* recipeItemSpriteObject = nullptr;
    SceneObject* recipeIngredientOneSpriteObject = nullptr;
    SceneObject* recipeIngredientTwoSpriteObject = nullptr;
    SceneObject* contractGroup = nullptr;
    SceneObject* contractTextObject = nullptr;
    // The recipe last shown.
    ItemType thisItemType = ItemType::Null;
    ItemType ingredientOneType = ItemType::Null;
    ItemType ingredientTwoType = ItemType::Null;
    // The item whose information is shown now.
    ItemType shownItemType = ItemType::Null;

    void ShowInfoAboutThisItemType(ItemType itemType);
    // The information of the last recipe's first or second ingredient, in the same panel.
    void ClickOnFirstIngredient();
    void ClickOnSecondIngredient();
    void BackButtonPressed();
    // Shows the same item again (a language change redraws its description).
    void RefreshScreen() override { ShowInfoAboutThisItemType(shownItemType); }
};
