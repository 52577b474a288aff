/*
 * Fills one panel with what is known about an item type, and fills it anew when an ingredient of
 * the shown recipe is clicked. The recipe and contract groups are hidden first and shown only when
 * their data is found, so nothing of the previous item stays on view. The ingredients are kept in
 * members because the click handlers take no argument. There is no history: the back button closes
 * the panel and does not return to the item before.
 */
#include "game/screens/ItemInfoPanel.h"

#include <string>
#include <vector>

#include "game/alchemy/AlchemyLogic.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/core/EntryOr.h"
#include "game/localisation/ItemNameKeys.h"
#include "game/localisation/TranslationData.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"

namespace {
using UI = ScreenElements;
}  // namespace

void ItemInfoPanel::ShowInfoAboutThisItemType(ItemType itemType) {
    // Stored before anything else so that RefreshScreen can repeat the call for the same item.
    shownItemType = itemType;
    // 1. Picture.
    UI::Show(itemDescriptionTextObject, false);
    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance())
        UI::SetSprite(itemSpriteObject, pictures->GetSpriteForTheItemOfThisType(itemType));
    // 2. Name and stage, then the description, by the item type's name.
    if (TranslationData* texts = TranslationData::Instance()) {
        UI::SetText(itemNameTextObject, texts->GetTextBasedOnTextID(ItemNameKeys::NameKeyOf(itemType)));
        const int32_t stage = ItemNameKeys::StageOf(itemType);
        // A stage of 0 marks an item without stages, whose whole group is hidden; its old text can
        // then stay unchanged.
        UI::Show(stageGroup, stage > 0);
        if (stage > 0)
            UI::SetText(stageTextObject, texts->GetTextBasedOnTextID("itemStage") + " " + std::to_string(stage) + " / " +
                                             std::to_string(ItemNameKeys::LastStageOf(itemType)));
        UI::SetText(itemDescriptionTextObject, texts->GetTextBasedOnTextID(ToString(itemType)));
    }
    // 3. Recipe, once discovered.
    UI::Show(recipeGroup, false);
    AlchemySaveData* discoveries = AlchemySaveData::Instance();
    AlchemyLogic* alchemy = AlchemyLogic::Instance();
    if (discoveries && alchemy && discoveries->TrueIfThisRecipeIsUnlocked(itemType)) {
        std::vector<ItemType> ingredients = alchemy->GetListOfTwoIngredientsToCreateThisitemType(itemType);
        // Both entries are indexed below, so any other number of ingredients leaves the group
        // hidden. The recipe members then keep the last recipe shown, which is why thisItemType
        // can differ from shownItemType.
        if (ingredients.size() == 2) {
            thisItemType = itemType;
            ingredientOneType = ingredients[0];
            ingredientTwoType = ingredients[1];
            UI::SetItemPicture(recipeItemSpriteObject, itemType, {-0.744f, -0.113f, -1});
            UI::SetItemPicture(recipeIngredientOneSpriteObject, ingredientOneType, {0.089f, -0.113f, -1});
            UI::SetItemPicture(recipeIngredientTwoSpriteObject, ingredientTwoType, {0.779f, -0.113f, -1});
            UI::Show(recipeGroup, true);
        }
    }
    // 4. Contract: the lowest level whose contract monster this is.
    UI::Show(contractGroup, false);
    ContractsLogic* contracts = ContractsLogic::Instance();
    GameData* data = GameData::Instance();
    // Null has to be ruled out because a level without a contract reports Null as its monster and
    // would match.
    if (contracts && data && itemType != ItemType::Null)
        for (int32_t level = 0; level <= 9; ++level) {
            // If levels 2 and 5 both ask for this item, the search ends at 2 and that level's
            // progress is shown.
            if (contracts->GetCurrentContractMonsterTypeForThisLevelID(level) != itemType) continue;
            UI::SetText(
                contractTextObject,
                std::to_string(EntryOr(data->arrayOfContractMonsterKillProgressForEachLevel, level)) + "/" +
                    std::to_string(EntryOr(data->arrayOfContractMaxNumberOfMonstersForEachLevel, level)));
            UI::Show(contractGroup, true);
            break;
        }
    // 5. The description appears (restarting its animation and its wrapping).
    UI::Show(itemDescriptionTextObject, true);
}

// The type is passed by value, so the call can overwrite ingredientOneType with the new recipe's
// first ingredient without changing the item it is showing.
void ItemInfoPanel::ClickOnFirstIngredient() { ShowInfoAboutThisItemType(ingredientOneType); }

void ItemInfoPanel::ClickOnSecondIngredient() { ShowInfoAboutThisItemType(ingredientTwoType); }

// Only hides the panel; the item and recipe members keep their values.
void ItemInfoPanel::BackButtonPressed() { gameObject()->SetActive(false); }
