// The simulator's `player FIELD VALUE` refuses a value the game cannot use, as a save holding it
// is refused, and leaves the field as it was; the edges of each range go through.
#include <gtest/gtest.h>

#include <memory>

#include "app/sim/PlayerFields.h"
#include "engine/Scene.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"

TEST(PlayerFields, AValueTheGameCannotUseIsRefusedAndChangesNothing) {
    GameDataPlatform::Current() = GameDataPlatform{};  // no save folders: a new player
    auto scene = std::make_unique<Scene>();
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    struct Case {
        const char* field;
        const char* value;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"characterSelected", "5", true},       {"characterSelected", "6", false},
        {"characterSelected", "-1", false},     {"characterSelected", "999", false},
        {"characterLevel[0]", "14", true},      {"characterLevel[0]", "15", false},
        {"characterLevel[0]", "999", false},    {"powerLevels[8]", "9", true},
        {"powerLevels[8]", "10", false},        {"IDofPowerThatIsActiveInPowerMenu", "9", false},
        {"languageID", "18", true},             {"languageID", "26", false},
        {"soundLevelFromZeroToOne", "1", true}, {"soundLevelFromZeroToOne", "1.5", false},
        {"goldInPosession", "0", true},
        {"goldInPosession", "-1", false},       {"achievementProgress[3]", "-2", false},
    };
    for (const Case& c : cases) {
        std::string before, after, why;
        ASSERT_TRUE(player_fields::Read(*data, c.field, before)) << c.field;
        EXPECT_EQ(player_fields::Write(*data, c.field, c.value, why), c.accepted) << c.field << " " << c.value;
        ASSERT_TRUE(player_fields::Read(*data, c.field, after));
        if (c.accepted) {
            EXPECT_EQ(why, "") << c.field;
        } else {
            EXPECT_EQ(after, before) << c.field << " " << c.value;
            EXPECT_NE(why.find(std::string(c.field) + " is "), std::string::npos) << why;
            EXPECT_NE(why.find("which the game cannot use"), std::string::npos) << why;
        }
    }
    scene.reset();
}
