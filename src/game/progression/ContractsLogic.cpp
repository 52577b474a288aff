/*
 * Draws a monster hunt for a level, counts the kills towards it and announces its completion. The
 * state lies in four parallel arrays of the player data, indexed by level: monster name, number
 * required, progress and reward. SetNewContractDataForThisLevel fills the four together from a
 * draw on the recipe book; IncreaseContractKillCountIfItWasAContractMonster then only moves the
 * progress. Missing player data or recipes make the methods do nothing or answer Null or an empty
 * list.
 */
#include "game/progression/ContractsLogic.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "game/progression/Notice.h"
#include "game/progression/RecipeBook.h"

namespace {
// A monster with more ingredients behind it than this is too advanced for a contract.
constexpr size_t kMostIngredientsOfAContractMonster = 2;
}  // namespace

// A level must lie within all four arrays, as callers index them without checking again. Missing
// player data gives false without a log line.
bool ContractsLogic::LevelHasContractEntries(int32_t levelID) const {
    GameData* data = GameData::Instance();
    if (!data) return false;
    const auto level = static_cast<size_t>(levelID);
    if (levelID < 0 || level >= data->arrayOfContractMonsterTypesForEachLevel.size() ||
        level >= data->arrayOfContractMaxNumberOfMonstersForEachLevel.size() ||
        level >= data->arrayOfContractMonsterKillProgressForEachLevel.size() || level >= data->rewardForCurrentContract.size()) {
        Log::Write("ERROR! no contract entry for level " + std::to_string(levelID));
        return false;
    }
    return true;
}

// Checks only the array it reads and stays silent on failure, since it runs for each item
// reported, on levels without a contract too.
ItemType ContractsLogic::GetCurrentContractMonsterTypeForThisLevelID(int32_t levelID) {
    GameData* data = GameData::Instance();
    if (!data || levelID < 0 || static_cast<size_t>(levelID) >= data->arrayOfContractMonsterTypesForEachLevel.size())
        return ItemType::Null;
    const auto& stored = data->arrayOfContractMonsterTypesForEachLevel[static_cast<size_t>(levelID)];
    if (!stored || stored->empty()) return ItemType::Null;
    return ItemTypeFromName(*stored).value_or(ItemType::Null);
}

void ContractsLogic::IncreaseContractKillCountIfItWasAContractMonster(ItemType type, int32_t levelID) {
    const ItemType contractMonster = GetCurrentContractMonsterTypeForThisLevelID(levelID);
    // Null is ruled out first; otherwise an item of type Null would match a level that has no
    // contract.
    if (contractMonster == ItemType::Null || type != contractMonster) return;
    if (!LevelHasContractEntries(levelID)) return;
    GameData* data = GameData::Instance();
    const auto level = static_cast<size_t>(levelID);
    int32_t& progress = data->arrayOfContractMonsterKillProgressForEachLevel[level];
    const int32_t required = data->arrayOfContractMaxNumberOfMonstersForEachLevel[level];
    // Stopping at the required number makes the completion below happen once per contract. With 5
    // required, the step from 4 to 5 posts the notice and a sixth kill returns here.
    if (progress >= required) return;
    progress += 1;
    if (progress != required) return;

    Notice notice;
    if (TranslationData* texts = TranslationData::Instance()) notice.text = texts->GetTextBasedOnTextID("contractCompleted");
    notice.itemType = ItemType::ContractItem;
    notice.picture = Notice::Picture::Item;
    Notice::Post(notice);
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->ContractHasBeenCompleted();
}

// An unavailable book gives the same empty list as no discoveries, so the draw falls back to the
// level's first recipe in both cases.
std::vector<ItemType> ContractsLogic::GetListOfDiscoveredMonstersForThisLevel(int32_t levelID) {
    std::vector<ItemType> monsters;
    const RecipeBook* book = RecipeBook::Installed();
    if (!book || !book->RecipeTableIsAvailable() || !book->DiscoveriesAreAvailable()) return monsters;
    for (ItemType monster : book->MonsterRecipesOfThisLevel(levelID))
        if (book->IsThisRecipeDiscovered(monster)) monsters.push_back(monster);
    return monsters;
}

ItemType ContractsLogic::DrawNewContractMonsterForThisLevel(int32_t levelID, ItemType currentMonster) {
    const RecipeBook* book = RecipeBook::Installed();
    if (!book || !book->RecipeTableIsAvailable()) return ItemType::Null;
    std::vector<ItemType> monsters = GetListOfDiscoveredMonstersForThisLevel(levelID);
    const auto n = static_cast<int32_t>(monsters.size());
    // Each place is swapped with itself or a later one. This shuffle is what makes the draw
    // random, because the loop below always keeps the last eligible entry.
    for (int32_t i = 0; i < n; ++i) std::swap(monsters[static_cast<size_t>(i)], monsters[static_cast<size_t>(Random::Range(i, n))]);

    // The whole array is walked, so the last eligible entry wins.
    ItemType candidate = ItemType::Null;
    for (ItemType monster : monsters)
        if (monster != currentMonster &&
            book->NumberOfIngredientsToCreate(monster) <= kMostIngredientsOfAContractMonster)
            candidate = monster;
    if (candidate != ItemType::Null) return candidate;

    // The fallback drops the conditions of the draw: the level's first recipe may be undiscovered,
    // need more than two ingredients or be the current monster again.
    const std::vector<ItemType> levelMonsters = book->MonsterRecipesOfThisLevel(levelID);
    return levelMonsters.empty() ? ItemType::Null : levelMonsters.front();
}

int32_t ContractsLogic::NumberOfMonstersRequiredForThisLevel(int32_t levelID) { return 5 * (levelID + 1); }

int32_t ContractsLogic::RewardForThisLevelAndNumberOfIngredients(int32_t levelID, int32_t numberOfIngredients) {
    // 4 x (level + 1) x n gold for each of the 5 x (level + 1) monsters, down to a multiple of 10.
    const int64_t perMonster = 4LL * (levelID + 1) * numberOfIngredients;
    // Level 2 with 2 ingredients: 4 x 3 x 2 = 24 per monster, times 15 monsters = 360. The product
    // is always 20 x n x (level + 1)^2, so the rounding changes nothing unless the factors change.
    // It is worked out in 64 bits and narrowed only on return.
    const int64_t reward = perMonster * NumberOfMonstersRequiredForThisLevel(levelID) / 10 * 10;
    return reward < 0 ? 0 : static_cast<int32_t>(reward);
}

void ContractsLogic::SetNewContractDataForThisLevel(int32_t levelID) {
    if (!LevelHasContractEntries(levelID)) return;
    const RecipeBook* book = RecipeBook::Installed();
    if (!book || !book->RecipeTableIsAvailable()) return;
    const ItemType monster = DrawNewContractMonsterForThisLevel(levelID, GetCurrentContractMonsterTypeForThisLevelID(levelID));
    if (monster == ItemType::Null) {
        // Only levels without monster recipes get here; their contract stays as it was.
        Log::Write("WARNING! level " + std::to_string(levelID) + " has no monster recipe to draw a contract from");
        return;
    }
    // Counted for the monster actually drawn; a fallback monster may have more than two
    // ingredients, and the reward grows with them.
    const auto n = static_cast<int32_t>(book->NumberOfIngredientsToCreate(monster));
    GameData* data = GameData::Instance();
    const auto level = static_cast<size_t>(levelID);
    // Stored by name, which GetCurrentContractMonsterTypeForThisLevelID turns back into a type.
    // The progress has to be reset along with it, or the old kills would count for the new
    // monster.
    data->arrayOfContractMonsterTypesForEachLevel[level] = ToString(monster);
    data->arrayOfContractMaxNumberOfMonstersForEachLevel[level] = NumberOfMonstersRequiredForThisLevel(levelID);
    data->arrayOfContractMonsterKillProgressForEachLevel[level] = 0;
    data->rewardForCurrentContract[level] = RewardForThisLevelAndNumberOfIngredients(levelID, n);
}
