/*
 * Compares a battle's level and score with the unlock conditions held in GameData and unlocks
 * whatever they allow. The combined check refuses levels outside the level table, then runs
 * levels, characters and powers in that order. Each of those methods wraps its own GameData
 * vectors and notice text in an UnlockKind and hands it to CheckForUnlocks, which does the shared
 * walk. No state is kept here: the flags in GameData decide, and a flag that is set stops the same
 * unlock from being announced again.
 */
#include "game/progression/UnlockManager.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "game/progression/CharacterData.h"
#include "game/progression/GameData.h"
#include "game/progression/Notice.h"
#include "game/localisation/TranslationData.h"

namespace {
// Gives an empty string while no TranslationData exists, so a notice can still be posted without
// its words.
std::string Translate(const std::string& key) {
    TranslationData* texts = TranslationData::Instance();
    return texts ? texts->GetTextBasedOnTextID(key) : std::string();
}

struct UnlockKind {
    const char* name;  // for logs
    const char* analyticsEvent;
    // A reference into GameData, so setting a flag through it changes the player data itself;
    // GameData must outlive the UnlockKind.
    std::vector<bool>& unlocked;
    const std::vector<int32_t>& scoreToUnlock;
    const std::vector<int32_t>& dungeonToUnlock;
    std::function<void(int32_t id, Notice& notice)> describe;
};

// Walks IDs 1 to 14 in ascending order and unlocks each one whose condition holds.
void CheckForUnlocks(const UnlockKind& kind, int32_t levelID, int32_t score) {
    GameData* data = GameData::Instance();
    if (!data) return;
    for (int32_t id = UnlockManager::firstUnlockableID; id <= UnlockManager::lastUnlockableID; ++id) {
        const auto index = static_cast<size_t>(id);
        // Leaving the whole walk is enough because the IDs ascend: if 12 lies beyond a vector's
        // end, 13 and 14 do too.
        if (index >= kind.unlocked.size() || index >= kind.scoreToUnlock.size() || index >= kind.dungeonToUnlock.size()) {
            Log::Write(std::string("ERROR! no unlock condition for ") + kind.name + " " + std::to_string(id));
            return;
        }
        // The score may equal the threshold, but the dungeon must match exactly. With threshold 50
        // in dungeon 2, a score of 50 there unlocks; 49 there or 500 in dungeon 3 does not.
        if (kind.unlocked[index] || kind.scoreToUnlock[index] > score || kind.dungeonToUnlock[index] != levelID) continue;
        // Set before the save, so that the file already holds the unlock. Two IDs unlocked by one
        // score change save twice.
        kind.unlocked[index] = true;
        data->SaveGameData1();
        Notice notice;
        kind.describe(id, notice);
        Notice::Post(notice);
        if (Platform* platform = Platform::Get()) platform->SendAnalyticsEvent(kind.analyticsEvent + std::to_string(id));
    }
}
}  // namespace

void UnlockManager::CheckForUnlocksAndShowMessages(int32_t levelID, int32_t score) {
    // The reserved rows name dungeon 99 so that they never unlock; a battle outside the level
    // table must not reach them either.
    GameData* data = GameData::Instance();
    if (!data) return;
    // The size of the level table bounds the level numbers: with 15 entries, 14 passes and 15 is
    // refused.
    if (levelID < 0 || static_cast<size_t>(levelID) >= data->levelIsUnlocked.size()) {
        Log::Write("WARNING! no unlocks are checked in level " + std::to_string(levelID) + ", which the game does not have");
        return;
    }
    CheckForLevelUnlocks(levelID, score);
    CheckForCharacterUnlocks(levelID, score);
    CheckForPowerUnlocks(levelID, score);
}

void UnlockManager::CheckForLevelUnlocks(int32_t levelID, int32_t score) {
    GameData* data = GameData::Instance();
    if (!data) return;
    CheckForUnlocks({"level", "levelUnlocked", data->levelIsUnlocked, data->scoreToUnlockLevel, data->levelToUnlockThisLevel,
                     [](int32_t id, Notice& notice) {
                         // IDs count from 0 but the notice counts dungeons from 1, so ID 4 reads
                         // as 5.
                         notice.text =
                             Translate("dunlock") + " (" + Translate("dungeon") + " " + std::to_string(id + 1) + ")";
                         notice.itemType = ItemType::NewLevel;
                         notice.picture = Notice::Picture::Item;
                     }},
                    levelID, score);
}

void UnlockManager::CheckForCharacterUnlocks(int32_t levelID, int32_t score) {
    GameData* data = GameData::Instance();
    if (!data) return;
    CheckForUnlocks({"character", "characterUnlocked", data->characterUnlocked, data->scoreToUnlockCharacter,
                     data->levelToUnlockCharacter,
                     [](int32_t id, Notice& notice) {
                         // The character's name is itself a text key, so it is translated
                         // separately before it goes into the brackets.
                         notice.text =
                             Translate("charUnlocked") + " (" + Translate(CharacterData::GetCharacterNameBasedOnID(id)) + ")";
                         notice.picture = Notice::Picture::Character;
                         notice.pictureID = id;
                     }},
                    levelID, score);
}

void UnlockManager::CheckForPowerUnlocks(int32_t levelID, int32_t score) {
    GameData* data = GameData::Instance();
    if (!data) return;
    CheckForUnlocks({"power", "powerUnlocked", data->powerUnlocked, data->scoreToUnlockPower, data->levelToUnlockPower,
                     [](int32_t id, Notice& notice) {
                         // The text names no power; pictureID tells which one it was.
                         notice.text = Translate("powerUnlocked");
                         notice.picture = Notice::Picture::Power;
                         notice.pictureID = id;
                     }},
                    levelID, score);
}
