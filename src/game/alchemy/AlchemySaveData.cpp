/*
 * Looks up and records discovered recipes in the name list that GameData holds; this class keeps
 * no state of its own. A recipe is known by the name of its result alone, so two recipes with the
 * same result are discovered together.
 */
#include "game/alchemy/AlchemySaveData.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "game/ui/MessageManager.h"

bool AlchemySaveData::TrueIfThisRecipeIsUnlocked(const Recipe& recipe) const {
    return TrueIfThisRecipeIsUnlocked(recipe.resultType);
}

bool AlchemySaveData::TrueIfThisRecipeIsUnlocked(ItemType itemType) const {
    GameData* data = GameData::Instance();
    const std::string name = ToString(itemType);
    // Without player data, or for a type that has no name, the answer is "not discovered".
    if (!data || name.empty()) return false;
    const auto& list = data->listOfUnlockedAlchemyRecipes;
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool AlchemySaveData::IsThisRecipeUnlocked(ItemType resultType) const { return TrueIfThisRecipeIsUnlocked(resultType); }

void AlchemySaveData::UnlockThisRecipeIfItIsNotUnlocked(const Recipe& recipe, int32_t levelID) {
    GameData* data = GameData::Instance();
    if (!data) return;
    const std::string name = ToString(recipe.resultType);
    // The lookup reports a nameless type as undiscovered, so without this exit each call would
    // append another empty name and show another notice.
    if (name.empty()) {
        Log::Write("ERROR! trying to unlock a recipe whose result is no item type: " +
                   std::to_string(static_cast<int32_t>(recipe.resultType)));
        return;
    }
    // Leaving here keeps each name in the list once and spares a known recipe the save, the notice
    // and the achievement check.
    if (TrueIfThisRecipeIsUnlocked(recipe)) return;
    data->listOfUnlockedAlchemyRecipes.push_back(name);
    // The name is already in the list, so the saved copy includes the discovery.
    data->SaveGameData1();

    MessageData message;
    message.messageType = MessageData::MessageType::RecipeUnlock;
    if (TranslationData* texts = TranslationData::Instance()) message.messageText = texts->GetTextBasedOnTextID("recipeUnlocked");
    message.itemTypeForRecipeMessage = recipe.resultType;
    message.recipe = recipe;
    if (MessageManager* messages = MessageManager::Instance()) messages->ShowMessage(std::move(message));

    if (AchievementLogic* achievements = AchievementLogic::Instance())
        achievements->CheckIfAllTheRecepiesForThisLevelIdHaveBeenDiscovered(levelID);
}
