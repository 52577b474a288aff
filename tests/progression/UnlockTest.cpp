// Unlocks at score thresholds: flags, saves, notices and analytics events, in their order.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/progression/UnlockManager.h"
#include "progression/ProgressionFixture.h"

namespace {
// Passes scores to the unlock check and compares the four things it changes: flags in the player
// data, analytics events, queued notices and the save file. The check goes through levels, then
// characters, then powers, and events and notices follow that order. Flags persist between calls
// within a test, so a threshold reports only the first time it is reached.
class UnlockTest : public ProgressionFixture {
protected:
    UnlockManager* unlocks = UnlockManager::Instance();
    std::filesystem::path Copy1() const { return folder.File("persistent/gameSave.dat"); }
};
}  // namespace

TEST_F(UnlockTest, OneScoreChangeCanUnlockSeveralThingsInOrder) {
    // A score of 160 in dungeon 1 is enough for character 2 and powers 2 and 3, but not for
    // dungeon 2.
    unlocks->CheckForUnlocksAndShowMessages(1, 160);
    EXPECT_TRUE(data->characterUnlocked[2]);
    EXPECT_TRUE(data->powerUnlocked[2]);
    EXPECT_TRUE(data->powerUnlocked[3]);
    EXPECT_FALSE(data->levelIsUnlocked[2]);  // 180 in dungeon 1
    EXPECT_EQ(platform.analyticsEvents(), (std::vector<std::string>{"characterUnlocked2", "powerUnlocked2", "powerUnlocked3"}));
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{Text("charUnlocked") + " (" + Text("Character_Cat") + ")",
                                                       Text("powerUnlocked"), Text("powerUnlocked")}));
    // The test never saves by itself, so the file can only come from the unlock check.
    EXPECT_TRUE(std::filesystem::exists(Copy1()));
}

TEST_F(UnlockTest, LevelsComeBeforeCharactersAndPowers) {
    unlocks->CheckForUnlocksAndShowMessages(0, 140);
    EXPECT_EQ(platform.analyticsEvents(), (std::vector<std::string>{"levelUnlocked1", "characterUnlocked1", "powerUnlocked1"}));
    // Notices number dungeons from one: levelUnlocked1 in the events is "Dungeon 2" in the text.
    EXPECT_EQ(QueuedTexts().front(), "New dungeon unlocked (Dungeon 2)");
    EXPECT_EQ(QueuedTexts()[1], "New hero unlocked (Wanderer)");
    EXPECT_EQ(Pending().front().itemTypeForRecipeMessage, ItemType::NewLevel);
}

TEST_F(UnlockTest, ThresholdsBelongToTheirDungeon) {
    // The rows share one player and their order matters. For example, 140 in dungeon 0 reports
    // only the level, because earlier rows already unlocked the character at 100 and the power at
    // 45.
    const struct {
        int32_t dungeon, score;
        std::vector<std::string> events;
    } cases[] = {
        {0, 39, {}},
        {0, 45, {"powerUnlocked1"}},
        {1, 40, {}},  // power 1 names dungeon 0
        {1, 140, {"powerUnlocked2"}},
        {0, 100, {"characterUnlocked1"}},
        {0, 140, {"levelUnlocked1"}},
        {1, 180, {"levelUnlocked2", "characterUnlocked2", "powerUnlocked3"}},
        {2, 250, {"levelUnlocked3", "characterUnlocked3", "powerUnlocked4", "powerUnlocked5"}},
        {3, 349, {"characterUnlocked4", "powerUnlocked6", "powerUnlocked7"}},
        {3, 350, {"levelUnlocked4"}},
        {4, 100000, {"characterUnlocked5", "powerUnlocked8"}},
        {4, 100000, {}},  // already unlocked: skipped without a notice
        {5, 100000, {}},
        {99, 100000, {}},  // the dungeon of the reserved rows is not one of the game's
    };
    for (const auto& c : cases) {
        // Events and notices pile up over the rows, so the sizes before the call mark where this
        // row's share begins.
        const size_t eventsBefore = platform.analyticsEvents().size();
        const size_t noticesBefore = QueuedTexts().size();
        unlocks->CheckForUnlocksAndShowMessages(c.dungeon, c.score);
        const std::vector<std::string> events(platform.analyticsEvents().begin() + static_cast<std::ptrdiff_t>(eventsBefore),
                                              platform.analyticsEvents().end());
        EXPECT_EQ(events, c.events) << c.dungeon << " " << c.score;
        // One notice is expected for each event, so a row without events must also queue nothing.
        EXPECT_EQ(QueuedTexts().size() - noticesBefore, c.events.size()) << c.dungeon << " " << c.score;
    }
    // After all rows the five dungeons are open. Higher entries must stay locked despite the very
    // high scores given for dungeons 5 and 99.
    for (int32_t id = 0; id <= 4; ++id) EXPECT_TRUE(data->levelIsUnlocked[id]) << id;
    for (int32_t id = 5; id < 60; ++id) EXPECT_FALSE(data->levelIsUnlocked[id]) << id;
    for (int32_t id = 6; id < 20; ++id) EXPECT_FALSE(data->characterUnlocked[id]) << id;
    for (int32_t id = 9; id < 20; ++id) EXPECT_FALSE(data->powerUnlocked[id]) << id;
}
