/*
 * Discovery is recorded as a name in GameData's list, and both the lookups and the unlock step
 * search that list, so a result type that is already there is not added again. A new discovery
 * passes through a fixed chain: store, save, notice, achievement check. The notice leaves through
 * a function pointer shared by the whole program, which has to be set before the first discovery
 * for its text to appear.
 */
#include "game/alchemy/AlchemySaveData.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"

namespace {
AlchemySaveData::RecipeNoticeShower recipeNoticeShower = nullptr;
bool missingShowerLogged = false;

void PostRecipeNotice(const Recipe& recipe, const std::string& text) {
    if (recipeNoticeShower) {
        recipeNoticeShower(recipe, text);
        return;
    }
    // The flag is not reset, so one lost notice is logged and later ones are dropped silently.
    if (missingShowerLogged) return;
    missingShowerLogged = true;
    Log::Write("ERROR! no message queue shows recipe notices; lost the notice \"" + text + "\"");
}
}  // namespace

void AlchemySaveData::SetRecipeNoticeShower(RecipeNoticeShower shower) { recipeNoticeShower = shower; }

bool AlchemySaveData::TrueIfThisRecipeIsUnlocked(const Recipe& recipe) const {
    return TrueIfThisRecipeIsUnlocked(recipe.resultType);
}

bool AlchemySaveData::TrueIfThisRecipeIsUnlocked(ItemType itemType) const {
    GameData* data = GameData::Instance();
    const std::string name = ToString(itemType);
    // Without player data, or for a value that has no name, the recipe counts as locked.
    if (!data || name.empty()) return false;
    const auto& list = data->listOfUnlockedAlchemyRecipes;
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool AlchemySaveData::IsThisRecipeUnlocked(ItemType resultType) const { return TrueIfThisRecipeIsUnlocked(resultType); }

void AlchemySaveData::UnlockThisRecipeIfItIsNotUnlocked(const Recipe& recipe, int32_t levelID) {
    GameData* data = GameData::Instance();
    if (!data) return;
    const std::string name = ToString(recipe.resultType);
    if (name.empty()) {
        Log::Write("ERROR! trying to unlock a recipe whose result is no item type: " +
                   std::to_string(static_cast<int32_t>(recipe.resultType)));
        return;
    }
    // A known recipe ends here, with no save, notice or achievement check.
    if (TrueIfThisRecipeIsUnlocked(recipe)) return;
    data->listOfUnlockedAlchemyRecipes.push_back(name);
    data->SaveGameData1();

    std::string text;
    // Without translations the notice is still posted, with an empty text.
    if (TranslationData* texts = TranslationData::Instance()) text = texts->GetTextBasedOnTextID("recipeUnlocked");
    PostRecipeNotice(recipe, text);

    if (AchievementLogic* achievements = AchievementLogic::Instance())
        achievements->CheckIfAllTheRecepiesForThisLevelIdHaveBeenDiscovered(levelID);
}
