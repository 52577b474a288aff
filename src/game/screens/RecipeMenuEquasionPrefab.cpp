/*
 * Shows one recipe as a row in an unlocked or a locked form and handles the touches on it. Both
 * forms store the recipe first, because the release handlers need it later. A press notes the
 * pointer's position and starts the list's drag in RecipesScreen. The matching release ends the
 * drag and, if it was a tap, opens the information about an item or buys the recipe.
 */
#include "game/screens/RecipeMenuEquasionPrefab.h"

#include <cmath>
#include <string>

#include "engine/Input.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/CharacterData.h"
#include "game/progression/GameData.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/screens/RecipesScreen.h"

namespace {
using UI = ScreenElements;

const Color kAffordable = Color::FromBytes(244, 180, 27);
const Color kTooExpensive = Color::FromBytes(160, 147, 142);
}  // namespace

// Keeps a copy of the recipe, so the row does not depend on the caller's list living on. The
// character's name is handled here too, so a character recipe shows it in both forms of the row.
void RecipeMenuEquasionPrefab::RememberTheRecipe(const Recipe& recipe) {
    thisRecipe = recipe;
    firstIngredientType = recipe.firstIngredient;
    secondIngredientType = recipe.secondIngredient;
    resultIngredientType = recipe.resultType;
    ShowOrHideCharacterName(recipe.recipeType == RecipeType::Character, recipe.characterID);
}

void RecipeMenuEquasionPrefab::ShowUnlockedItem(const Recipe& recipe) {
    RememberTheRecipe(recipe);
    UI::Show(unlockGroup, false);
    UI::Show(equalsGroup, true);
    UI::SetItemPicture(itemSpriteObject, recipe.resultType, {-0.744f, -0.113f, -1});
    UI::SetItemPicture(firstIngredientItemSpriteObject, recipe.firstIngredient, {0.089f, -0.113f, -1});
    UI::SetItemPicture(secondIngredientItemSpriteObject, recipe.secondIngredient, {0.779f, -0.113f, -1});
}

void RecipeMenuEquasionPrefab::ShowLockedItem(const Recipe& recipe, int32_t price) {
    RememberTheRecipe(recipe);
    unlockPrice = price;
    UI::Show(unlockGroup, true);
    UI::Show(equalsGroup, false);
    // The result stays visible beside the button, so the player sees what the gold buys.
    UI::SetItemPicture(itemSpriteObject, recipe.resultType, {-0.744f, -0.113f, -1});
    GameData* data = GameData::Instance();
    // Colour and shadow tell whether the gold sufficed when the row was drawn; without player data
    // the row looks too expensive. BuyTheRecipe does not rely on this result.
    const bool affordable = data && data->CanAfford(price);
    UI::SetColour(unlockButtonBackgroundSprite, affordable ? kAffordable : kTooExpensive);
    UI::Show(unlockButtonDownShadow, affordable);
    UI::Show(unlockPriceText, false);
    UI::SetText(unlockPriceText, std::to_string(price));
    UI::Show(unlockPriceText, true);
}

void RecipeMenuEquasionPrefab::ShowOrHideCharacterName(bool trueIfCharacterNameShouldBeShown, int32_t characterID) {
    // Hidden first, so a row filled again with a recipe of another type does not keep an old name.
    UI::Show(characterNameText, false);
    if (!trueIfCharacterNameShouldBeShown) return;
    UI::SetText(characterNameText, UI::Translate(CharacterData::GetCharacterNameBasedOnID(characterID)));
    UI::Show(characterNameText, true);
}

// A press on the button starts the list's drag as well, so the player can scroll from there
// without buying.
void RecipeMenuEquasionPrefab::MouseOnUnlockButton() { MouseOnItemOrIngredient(); }

void RecipeMenuEquasionPrefab::MouseOnItemOrIngredient() {
    mouseClickPositionInPixels = Input::mousePosition();
    if (RecipesScreen* screen = RecipesScreen::Instance()) screen->MouseDownOnBigItemsColldier();
}

// Each release handler has to call this even if it ignores the result, or the list would go on
// following the pointer. For a press at y = 300, a release at 309 is a tap and one at 310 is not;
// sideways movement does not count.
bool RecipeMenuEquasionPrefab::ReleaseIsATap() {
    if (RecipesScreen* screen = RecipesScreen::Instance()) screen->MouseUpOnBigItemsCollider();
    return std::fabs(Input::mousePosition().y - mouseClickPositionInPixels.y) < tapDistanceInPixels;
}

void RecipeMenuEquasionPrefab::MouseOffUnlockButton() {
    if (ReleaseIsATap()) BuyTheRecipe();
}

void RecipeMenuEquasionPrefab::MouseOffFirstIngredient() {
    if (ReleaseIsATap()) ShowInformationAbout(firstIngredientType);
}

void RecipeMenuEquasionPrefab::MouseOffSecondIngredient() {
    if (ReleaseIsATap()) ShowInformationAbout(secondIngredientType);
}

void RecipeMenuEquasionPrefab::MouseOffResultIngredient() {
    if (ReleaseIsATap()) ShowInformationAbout(resultIngredientType);
}

// Buying discovers the recipe at once; the unlock saves the player data with the reduced gold.
void RecipeMenuEquasionPrefab::BuyTheRecipe() {
    GameData* data = GameData::Instance();
    AlchemySaveData* discoveries = AlchemySaveData::Instance();
    // The visible unlock group is the sign that the recipe is still for sale. ShowUnlockedItem
    // hides it, so a second tap on the row after a purchase cannot spend the gold again.
    if (!data || !discoveries || !thisRecipe || !unlockGroup || !unlockGroup->activeSelf()) return;
    // The payment is decided now, as the gold may have changed since the row was drawn. A refusal
    // leaves the recipe locked.
    if (!data->SpendGold(unlockPrice)) return;
    discoveries->UnlockThisRecipeIfItIsNotUnlocked(*thisRecipe, recipeLevelID);
    ShowUnlockedItem(*thisRecipe);
    // The rebuild renews the gold text and the colours of the other locked rows, which may now be
    // too expensive. It also destroys the listed rows, this one among them, so it has to stay the
    // last step and no member may be used after it.
    if (RecipesScreen* screen = RecipesScreen::Instance()) screen->ShowAllRecipesOfSelectedTypeForSelectedDungeon();
}

void RecipeMenuEquasionPrefab::ShowInformationAbout(ItemType type) {
    NamesHolder* names = NamesHolder::Instance();
    if (!names || !names->itemInfoPanel) return;
    names->itemInfoPanel->SetActive(true);
    if (auto* panel = names->itemInfoPanel->GetComponent<ItemInfoPanel>()) panel->ShowInfoAboutThisItemType(type);
}
