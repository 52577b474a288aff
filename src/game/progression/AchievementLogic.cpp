/*
 * Turns single game events into unlocked achievements held in the shared GameData. Events that
 * count towards a target go through AddToProgressOfThisAchievementID, which raises a stored
 * counter and compares it with the AchievementData table; the others test a condition on the spot.
 * Both routes end in CompleteThisAchievementID, where the unlocked flag makes repeated calls
 * harmless, so callers may report the same success again. Without a GameData instance, nothing is
 * unlocked or counted towards a target.
 */
#include "game/progression/AchievementLogic.h"

#include <limits>

#include "engine/Log.h"
#include "game/progression/AchievementData.h"
#include "game/progression/GameData.h"
#include "game/progression/Notice.h"
#include "game/progression/RecipeBook.h"

namespace {
constexpr int32_t kScreenCleared = 0;
constexpr int32_t kRubiesInOneBattle = 1;
constexpr int32_t kRubiesNeeded = 30;
constexpr int32_t kTilesOpened = 3;
constexpr int32_t kGoldSpentOnUpgrades = 4;
constexpr int32_t kBombsExploded = 5;
constexpr int32_t kPoisonedMonstersDestroyed = 12;
constexpr int32_t kAllCharacters = 13;
constexpr int32_t kAllPowers = 14;
constexpr int32_t kItemsCreated = 15;
constexpr int32_t kContractsCompleted = 16;
constexpr int32_t kCharactersNeeded = 6;  // IDs 0 to 5
constexpr int32_t kPowersNeeded = 8;      // IDs 0 to 7
constexpr int32_t kLevelsWithRecipeAchievements = 5;

// True when entries 0 to count - 1 are all set.
bool FirstEntriesAreTrue(const std::vector<bool>& flags, int32_t count) {
    // Stops at the first unset entry or at the end of the list, so a list shorter than count gives
    // false: five set entries with count 6 leave id at 5.
    int32_t id = 0;
    while (id < count && static_cast<size_t>(id) < flags.size() && flags[static_cast<size_t>(id)]) ++id;
    return id == count;
}
}  // namespace

void AchievementLogic::NullifyAllDataAtTheBeginningOfTheLevel() {
    rubiesCreatedInThisBattle = 0;
    numberOfItemsMergedInARow = 0;
    numberOfEnemiesThatWereHitInOneStrike = 0;
}

bool AchievementLogic::IsCompleted(int32_t achievementID) const {
    GameData* data = GameData::Instance();
    return data && achievementID >= 0 && static_cast<size_t>(achievementID) < data->achievementUnlocked.size() &&
           data->achievementUnlocked[static_cast<size_t>(achievementID)];
}

void AchievementLogic::CompleteThisAchievementID(int32_t achievementID) {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (achievementID < 0 || static_cast<size_t>(achievementID) >= data->achievementUnlocked.size()) {
        Log::Write("ERROR! wrong achievement id when trying to complete it: " + std::to_string(achievementID));
        return;
    }
    // This check keeps the notice and the save to one per achievement; counters and the ruby check
    // go on calling here after their target is reached.
    if (data->achievementUnlocked[static_cast<size_t>(achievementID)]) return;
    // Set before SaveGameData1 below, so the saved data already holds the unlock.
    data->achievementUnlocked[static_cast<size_t>(achievementID)] = true;

    Notice notice;
    notice.text = AchievementData::GetThisAchievementString(achievementID);
    notice.itemType = ItemType::AchievementItem;
    notice.picture = Notice::Picture::Item;
    Notice::Post(notice);

    data->SaveGameData1();
}

void AchievementLogic::AddToProgressOfThisAchievementID(int32_t achievementID, int64_t amount) {
    GameData* data = GameData::Instance();
    // A negative ID becomes a huge unsigned value here, so the single upper-bound check below
    // rejects it too.
    const auto index = static_cast<size_t>(achievementID);
    if (!data || index >= data->achievementProgress.size()) {
        if (data) Log::Write("ERROR! no progress entry for achievement " + std::to_string(achievementID));
        return;
    }
    // Added in 64 bits so the sum can pass the 32-bit range before it is capped: 2147483000 + 1000
    // gives 2147484000, stored as 2147483647.
    int64_t progress = static_cast<int64_t>(data->achievementProgress[index]) + amount;
    if (progress > std::numeric_limits<int32_t>::max()) progress = std::numeric_limits<int32_t>::max();
    data->achievementProgress[index] = static_cast<int32_t>(progress);
    // Counting goes on after completion. Below the target only the counter in memory changes, as
    // this method does not save by itself.
    if (progress >= AchievementData::thisAchievementCounter[index]) CompleteThisAchievementID(achievementID);
}

namespace {
// Shared by the whole program rather than kept per object, and null until SetEnemyOnTheBoardQuery
// is called.
AchievementLogic::EnemyOnTheBoardQuery enemyOnTheBoardQuery = nullptr;
}  // namespace

void AchievementLogic::SetEnemyOnTheBoardQuery(EnemyOnTheBoardQuery query) { enemyOnTheBoardQuery = query; }

void AchievementLogic::CheckIfTheScreenIsClearedFromTheEnemies() {
    const std::optional<bool> enemyOnTheBoard = enemyOnTheBoardQuery ? enemyOnTheBoardQuery() : std::nullopt;
    // An empty answer must be ruled out before it is dereferenced; it counts as not cleared, so a
    // missing battle never earns the achievement.
    if (!enemyOnTheBoard || *enemyOnTheBoard) return;
    CompleteThisAchievementID(kScreenCleared);
}

void AchievementLogic::RubieWasCreated() {
    rubiesCreatedInThisBattle += 1;
    // At or above the target, so ruby 31 calls again and is stopped by the unlocked flag.
    if (rubiesCreatedInThisBattle >= kRubiesNeeded) CompleteThisAchievementID(kRubiesInOneBattle);
}

void AchievementLogic::NewTileWasUnlocked() { AddToProgressOfThisAchievementID(kTilesOpened, 1); }

void AchievementLogic::ThisMuchGoldWasSpentOnUpgrade(int64_t amount) {
    // Without this, a negative amount would lower the stored progress.
    if (amount < 1) return;
    AddToProgressOfThisAchievementID(kGoldSpentOnUpgrades, amount);
}

void AchievementLogic::BombHasBeenExploded() { AddToProgressOfThisAchievementID(kBombsExploded, 1); }

void AchievementLogic::CheckIfAllTheRecepiesForThisLevelIdHaveBeenDiscovered(int32_t levelID) {
    // Only levels 0 to 4 have an achievement: for any other level ID + 6 would name an unrelated one.
    if (levelID < 0 || levelID >= kLevelsWithRecipeAchievements) return;
    const RecipeBook* book = RecipeBook::Installed();
    // The table's availability is asked first, so the recipes are not queried without it. Level 2,
    // for example, completes achievement 6 + 2 = 8.
    if (book && book->RecipeTableIsAvailable() && book->AllRecipesOfThisLevelAreDiscovered(levelID))
        CompleteThisAchievementID(AchievementData::firstRecipeLevelAchievementID + levelID);
}

void AchievementLogic::EnemieHasBeenKilledWithPoison() { AddToProgressOfThisAchievementID(kPoisonedMonstersDestroyed, 1); }

void AchievementLogic::CheckIfAllCharactersHaveBeenUnlocked() {
    // Spares the scan of the character list once the achievement is held.
    if (IsCompleted(kAllCharacters)) return;
    GameData* data = GameData::Instance();
    if (data && FirstEntriesAreTrue(data->characterUnlocked, kCharactersNeeded)) CompleteThisAchievementID(kAllCharacters);
}

void AchievementLogic::CheckIfAllPowersHaveBeenUnlocked() {
    if (IsCompleted(kAllPowers)) return;
    GameData* data = GameData::Instance();
    if (data && FirstEntriesAreTrue(data->powerUnlocked, kPowersNeeded)) CompleteThisAchievementID(kAllPowers);
}

void AchievementLogic::NewItemHasBeenCreated() { AddToProgressOfThisAchievementID(kItemsCreated, 1); }

void AchievementLogic::ContractHasBeenCompleted() { AddToProgressOfThisAchievementID(kContractsCompleted, 1); }
