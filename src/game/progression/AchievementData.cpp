/*
 * Turns an achievement ID into display text by joining translated wording to the player's saved
 * progress. The two tables are filled from the helper functions during static initialisation, so
 * another source file's static initialisers cannot count on them being ready. AchievementLogic
 * tests progress against the same target table that is printed here, so the number shown and the
 * number that completes an achievement stay equal.
 */
#include "game/progression/AchievementData.h"

#include "engine/Log.h"
#include "game/localisation/TranslationData.h"
#include "game/progression/GameData.h"

namespace {
constexpr int32_t kRows = AchievementData::numberOfAchievementRows;

std::array<bool, kRows> HasCounter() {
    std::array<bool, kRows> table{};
    for (int32_t id : {3, 4, 5, 12, 15, 16}) table[static_cast<size_t>(id)] = true;
    return table;
}

std::array<int32_t, kRows> Counter() {
    std::array<int32_t, kRows> table{};
    table.fill(1);
    table[3] = 100;     // closed tiles opened
    table[4] = 10000;   // gold spent on upgrades
    table[5] = 200;     // bombs exploded
    table[12] = 100;    // poisoned monsters destroyed
    table[15] = 1000;   // items created by merging
    table[16] = 20;     // contracts completed
    return table;
}
}  // namespace

const std::array<bool, kRows> AchievementData::thisAchievementHasCounter = HasCounter();
const std::array<int32_t, kRows> AchievementData::thisAchievementCounter = Counter();

std::string AchievementData::GetThisAchievementString(int32_t achievementID) {
    if (achievementID < 0 || achievementID >= kRows) {
        Log::Write("ERROR! wrong achievement id when trying to get its text: " + std::to_string(achievementID));
        return "";
    }
    const auto index = static_cast<size_t>(achievementID);
    std::string suffix;
    if (thisAchievementHasCounter[index]) {
        int32_t progress = 0;
        // Progress stays 0 when there is no player data or its array is too short, so achievement
        // 3 then ends in " (0/100)".
        if (GameData* data = GameData::Instance(); data && index < data->achievementProgress.size())
            progress = data->achievementProgress[index];
        suffix = " (" + std::to_string(progress) + "/" + std::to_string(thisAchievementCounter[index]) + ")";
    }
    TranslationData* texts = TranslationData::Instance();
    auto translate = [texts](const std::string& key) { return texts ? texts->GetTextBasedOnTextID(key) : std::string(); };
    // ID 8 takes the key "achievement6" and adds 8 - 6 + 1, giving the shared wording followed by
    // " 3". Without TranslationData the wording is empty but the number and suffix still appear.
    std::string text;
    if (achievementID >= firstRecipeLevelAchievementID && achievementID <= lastRecipeLevelAchievementID)
        text = translate("achievement" + std::to_string(firstRecipeLevelAchievementID)) + " " +
               std::to_string(achievementID - firstRecipeLevelAchievementID + 1);
    else
        text = translate("achievement" + std::to_string(achievementID));
    return text + suffix;
}
