#pragma once
// The catalogue of the 17 achievements: which count towards a target, the targets, and the text
// of each (followed by the progress for the counting ones). The tables have 50 rows, like the
// player data's achievement arrays; rows 17 to 49 are never read.
#include <array>
#include <cstdint>
#include <string>

class AchievementData {
public:
    static constexpr int32_t numberOfAchievements = 17;
    static constexpr int32_t numberOfAchievementRows = 50;
    // Achievements 6 to 10: every recipe of level (ID - 6) discovered.
    static constexpr int32_t firstRecipeLevelAchievementID = 6;
    static constexpr int32_t lastRecipeLevelAchievementID = 10;

    static const std::array<bool, numberOfAchievementRows> thisAchievementHasCounter;
    // The target; 1 for the achievements without a counter, where it is not used.
    static const std::array<int32_t, numberOfAchievementRows> thisAchievementCounter;

    // The translated text, with " (progress/target)" for a counting achievement. Achievements
    // 6 to 10 share the text of 6, followed by the level number 1 to 5. An ID outside the tables
    // logs an error and gives an empty text.
    static std::string GetThisAchievementString(int32_t achievementID);
};
