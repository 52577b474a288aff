// Achievement texts, counters and completion: each completes once, with its notice and a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/battle/BattleData.h"
#include "game/items/Monsters.h"
#include "game/progression/AchievementData.h"
#include "game/progression/AchievementLogic.h"
#include "progression/ProgressionFixture.h"

namespace {
// Drives the achievement logic directly and watches its three results: the flags and counters in
// the progress data, the queue of notices, and the save file on disk.
class AchievementTest : public ProgressionFixture {
protected:
    AchievementLogic* achievements = AchievementLogic::Instance();
    // The presence of this file is the sign that a save took place. Tests delete it to find out
    // whether a later call saves again.
    std::filesystem::path Copy1() const { return folder.File("persistent/gameSave.dat"); }
};
}  // namespace

TEST_F(AchievementTest, CounterTable) {
    // Achievements without a counter still have a target, which is 1.
    const struct {
        int32_t id;
        bool hasCounter;
        int32_t target;
    } cases[] = {{0, false, 1},  {1, false, 1},  {2, false, 1}, {3, true, 100},   {4, true, 10000}, {5, true, 200},
                 {6, false, 1},  {10, false, 1}, {11, false, 1}, {12, true, 100}, {13, false, 1},   {14, false, 1},
                 {15, true, 1000}, {16, true, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(AchievementData::thisAchievementHasCounter[c.id], c.hasCounter) << c.id;
        EXPECT_EQ(AchievementData::thisAchievementCounter[c.id], c.target) << c.id;
    }
}

TEST_F(AchievementTest, TextsFromTheTranslationTable) {
    data->achievementProgress[3] = 57;
    // One above the target of 20, to show that the text prints the real count and does not cap it.
    data->achievementProgress[16] = 21;
    const struct {
        int32_t id;
        std::string text;
    } cases[] = {
        {0, Text("achievement0")},
        {2, Text("achievement2")},
        {3, Text("achievement3") + " (57/100)"},
        {4, Text("achievement4") + " (0/10000)"},
        {6, Text("achievement6") + " 1"},
        {8, Text("achievement6") + " 3"},
        {10, Text("achievement6") + " 5"},
        {11, Text("achievement11")},
        {16, Text("achievement16") + " (21/20)"},  // counting goes on past the target
    };
    // IDs 6 to 10 share one text, and the number shown is the ID minus 5: ID 8 gives 8 - 5 = 3.
    for (const auto& c : cases) EXPECT_EQ(AchievementData::GetThisAchievementString(c.id), c.text) << c.id;
    // The rows above build their expectation from the same translation table, so a wrong entry
    // there would go unnoticed. These two sentences are written out to pin the real wording.
    EXPECT_EQ(AchievementData::GetThisAchievementString(3), "Open 100 closed tiles (57/100)");
    EXPECT_EQ(AchievementData::GetThisAchievementString(8), "Discover every recipe of dungeon 3");
}

TEST_F(AchievementTest, UnknownIDsHaveNoText) {
    // One below and one above the valid IDs, which run from 0 to 49. The log is cleared each time
    // so that each ID has to report its own error.
    for (int32_t id : {-1, 50}) {
        Log::Clear();
        EXPECT_EQ(AchievementData::GetThisAchievementString(id), "");
        EXPECT_TRUE(Log::Contains("ERROR! wrong achievement id"));
    }
}

TEST_F(AchievementTest, CompletingQueuesTheNoticeAndSavesOnce) {
    // With no save file beforehand, the one found after the call must come from completing the
    // achievement.
    EXPECT_FALSE(std::filesystem::exists(Copy1()));
    achievements->CompleteThisAchievementID(11);
    EXPECT_TRUE(data->achievementUnlocked[11]);
    EXPECT_TRUE(std::filesystem::exists(Copy1()));
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending().front().messageType, MessageData::MessageType::Generic);
    EXPECT_EQ(Pending().front().messageText, Text("achievement11"));
    EXPECT_EQ(Pending().front().itemTypeForRecipeMessage, ItemType::AchievementItem);

    // The file is removed so that a second save would be noticed. Completing the same achievement
    // again must neither write it nor queue another notice.
    std::filesystem::remove(Copy1());
    achievements->CompleteThisAchievementID(11);
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Copy1()));

    // IDs outside the list are reported in the log and leave the queue as it was.
    for (int32_t id : {-1, 50, 1000}) achievements->CompleteThisAchievementID(id);
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_TRUE(Log::Contains("ERROR! wrong achievement id when trying to complete it"));
}

// Each counting event adds one (or the amount) and completes its achievement at the target.
TEST_F(AchievementTest, CountersCompleteAtTheirTargets) {
    const struct {
        const char* name;
        void (AchievementLogic::*event)();
        int32_t id;
        int32_t target;
    } cases[] = {
        {"tiles", &AchievementLogic::NewTileWasUnlocked, 3, 100},
        {"bombs", &AchievementLogic::BombHasBeenExploded, 5, 200},
        {"poison", &AchievementLogic::EnemieHasBeenKilledWithPoison, 12, 100},
        {"items", &AchievementLogic::NewItemHasBeenCreated, 15, 1000},
        {"contracts", &AchievementLogic::ContractHasBeenCompleted, 16, 20},
    };
    for (const auto& c : cases) {
        // Starting at 1 makes one call fewer than the target, 99 for a target of 100, to prove
        // that the achievement does not complete one event early.
        for (int32_t i = 1; i < c.target; ++i) (achievements->*c.event)();
        EXPECT_EQ(data->achievementProgress[c.id], c.target - 1) << c.name;
        EXPECT_FALSE(data->achievementUnlocked[c.id]) << c.name;
        (achievements->*c.event)();
        EXPECT_TRUE(data->achievementUnlocked[c.id]) << c.name;
        (achievements->*c.event)();
        // The event after completion still counts, so a target of 100 ends at 101.
        EXPECT_EQ(data->achievementProgress[c.id], c.target + 1) << c.name;
    }
    // Seven further events past the five targets would show here if completion repeated; each of
    // the five achievements has left a single notice.
    EXPECT_EQ(QueuedTexts().size(), 5u);
    // The notice already reads 100/100, so the counter has to be raised before the achievement is
    // completed.
    EXPECT_EQ(QueuedTexts()[0], Text("achievement3") + " (100/100)");
}

TEST_F(AchievementTest, GoldSpentOnUpgradesAddsTheAmount) {
    achievements->ThisMuchGoldWasSpentOnUpgrade(9000);
    achievements->ThisMuchGoldWasSpentOnUpgrade(0);
    achievements->ThisMuchGoldWasSpentOnUpgrade(-500);
    // Zero and negative amounts are ignored: had the -500 been applied, the counter would stand at
    // 8500.
    EXPECT_EQ(data->achievementProgress[4], 9000);
    EXPECT_FALSE(data->achievementUnlocked[4]);
    // 9000 + 1000 reaches the target of 10000 exactly, and meeting the target is enough.
    achievements->ThisMuchGoldWasSpentOnUpgrade(1000);
    EXPECT_TRUE(data->achievementUnlocked[4]);
    // The counter stops at the largest int instead of wrapping round.
    achievements->ThisMuchGoldWasSpentOnUpgrade(std::numeric_limits<int64_t>::max() / 2);
    EXPECT_EQ(data->achievementProgress[4], std::numeric_limits<int32_t>::max());
}

TEST_F(AchievementTest, RubiesCountPerBattle) {
    // The two rounds make 58 rubies together, yet neither battle reaches the 30 that are needed.
    // Without the reset between them the second round would complete the achievement.
    for (int32_t i = 0; i < 29; ++i) achievements->RubieWasCreated();
    achievements->NullifyAllDataAtTheBeginningOfTheLevel();
    for (int32_t i = 0; i < 29; ++i) achievements->RubieWasCreated();
    EXPECT_FALSE(data->achievementUnlocked[1]);
    achievements->RubieWasCreated();
    EXPECT_TRUE(data->achievementUnlocked[1]);
}

TEST_F(AchievementTest, NewLevelClearsTheBattleCounters) {
    achievements->rubiesCreatedInThisBattle = 4;
    achievements->numberOfItemsMergedInARow = 5;
    achievements->numberOfEnemiesThatWereHitInOneStrike = 6;
    // Values other than zero are planted in all three counters first, so a counter the reset
    // skipped would keep its number and fail.
    achievements->NullifyAllDataAtTheBeginningOfTheLevel();
    EXPECT_EQ(achievements->rubiesCreatedInThisBattle, 0);
    EXPECT_EQ(achievements->numberOfItemsMergedInARow, 0);
    EXPECT_EQ(achievements->numberOfEnemiesThatWereHitInOneStrike, 0);
}

TEST_F(AchievementTest, AllCharactersNeedsTheFirstSix) {
    const struct {
        std::vector<int32_t> unlocked;
        bool completes;
    } cases[] = {
        {{0, 1, 2, 3, 5}, false},  // all but the Mage
        {{1, 2, 3, 4, 5}, false},
        {{0, 1, 2, 3, 4, 5}, true},
        {{0, 1, 2, 3, 4, 5, 6}, true},
    };
    for (const auto& c : cases) {
        // A completed achievement stays completed, so the flag is cleared for each case, and the
        // character list is refilled so that no unlock carries over from the case before.
        data->achievementUnlocked[13] = false;
        data->characterUnlocked.assign(20, false);
        for (int32_t id : c.unlocked) data->characterUnlocked[id] = true;
        achievements->CheckIfAllCharactersHaveBeenUnlocked();
        EXPECT_EQ(data->achievementUnlocked[13], c.completes);
    }
}

TEST_F(AchievementTest, AllPowersNeedsTheFirstEight) {
    // Everything but power 7 is unlocked, including IDs 8 to 19, so later powers cannot make up
    // for one missing among the first eight.
    data->powerUnlocked.assign(20, true);
    data->powerUnlocked[7] = false;
    achievements->CheckIfAllPowersHaveBeenUnlocked();
    EXPECT_FALSE(data->achievementUnlocked[14]);
    data->powerUnlocked.assign(20, false);
    for (int32_t id = 0; id <= 7; ++id) data->powerUnlocked[id] = true;
    achievements->CheckIfAllPowersHaveBeenUnlocked();
    EXPECT_TRUE(data->achievementUnlocked[14]);
    // Already completed: nothing more.
    achievements->CheckIfAllPowersHaveBeenUnlocked();
    EXPECT_EQ(QueuedTexts().size(), 1u);
}

TEST_F(AchievementTest, ScreenClearedWhenNoMonsterIsLeft) {
    BattleData* battle = BattleData::Instance();
    SceneObject* monster = NewSceneObject("monster");
    monster->AddComponent<EnemyItem>();
    SceneObject* sword = NewSceneObject("sword");
    sword->AddComponent<Item>();
    // The sword stays on the map throughout. The screen therefore counts as cleared when no
    // EnemyItem is left, even if other items remain.
    battle->AddItemObjectToTheMapList(sword, 0, 0);
    battle->AddItemObjectToTheMapList(monster, 1, 0);
    achievements->CheckIfTheScreenIsClearedFromTheEnemies();
    EXPECT_FALSE(data->achievementUnlocked[0]);
    // Only the map list decides: the monster object itself still exists when the second check is
    // made.
    battle->RemoveItemObjectFromTheMapList(monster);
    achievements->CheckIfTheScreenIsClearedFromTheEnemies();
    EXPECT_TRUE(data->achievementUnlocked[0]);
}
