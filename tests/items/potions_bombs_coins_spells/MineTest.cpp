// Mines: exploding monsters anywhere on the board go off with any bomb, in place, without a drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/items/Bombs.h"
#include "game/items/Monsters.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "support/LogLines.h"
#include "support/BoardFixture.h"

namespace {
// Taps a bomb and checks what becomes of exploding monsters elsewhere on the board. The bomb's own
// blast comes first; monsters that survive it then go off with the health they have left, and
// those it kills drop their ruby as usual. Since an explosion and a death can both leave an empty
// tile, the tests also read the log, which is cleared just before the tap. The value here is the
// index of the exploded-bombs entry in achievementProgress.
constexpr size_t kBombsExploded = 5;

// A monster that answers a type without a bomb class, which no real monster does.
class MonsterAnsweringACoin : public EnemyItem {
public:
    // Coin is an item type with no bomb behind it, which drives the last test into the error path.
    ItemType GetBombItemTypeIfThisItemIsAMine() override { return ItemType::Coin; }
};

// The stones hold 9, more than any single blast here deals, so they survive and the loss can be
// read from their health.
struct Mines : BoardRules {
    const std::string nine = "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9";
    void Tap(int column, int row) { data->GetItemAtThisCoordinate(column, row)->ClickOnThisItem(); }
};

// Bomb and mine stand in opposite corners, 0,5 and 4,0, so the bomb's blast cannot be what hurts
// the tiles around the mine.
TEST_F(Mines, AnExplodingMonsterAnywhereBlastsWithItsHealthAndLeavesNoDrop) {
    for (const char* mine : {"Skeleton16:3", "Zombie15:3"}) {
        Board({"BombCommon:1 Stone:9 Stone:9 Stone:9 Stone:9", nine, nine, nine, nine, std::string("Stone:9 Stone:9 Stone:9 Stone:9 ") + mine});
        Log::Clear();
        // The counter belongs to a shared instance and would otherwise carry the first round's
        // kill into the second.
        AchievementLogic::Instance()->numberOfEnemiesThatWereHitInOneStrike = 0;
        Tap(0, 5);
        EXPECT_TRUE(Log::Contains("exploding a mine")) << mine;
        EXPECT_EQ(data->GetItemObjectAtThisCoordinate(4, 0), nullptr) << mine << ": no ruby is left";
        // The mine has 3 health, so its neighbours go from 9 to 6.
        EXPECT_EQ(HealthAt(3, 0), 6) << mine;
        EXPECT_EQ(HealthAt(4, 1), 6) << mine;
        EXPECT_EQ(HealthAt(3, 1), 9) << mine << ": the mine is a plain bomb";
        EXPECT_EQ(AchievementLogic::Instance()->numberOfEnemiesThatWereHitInOneStrike, 1) << mine << ": removed as a killed monster";
        Frames(1);
    }
}

TEST_F(Mines, OnlyTheTappedBombCountsForTheAchievement) {
    // Both mines, at 4,5 and 0,3, are beyond the reach of the common bomb at 0,5. Three blasts
    // happen, yet progress may rise by one.
    Board({"BombCommon:1 Stone:9 Stone:9 Stone:9 Skeleton16:2", nine, "Zombie15:4 Stone:9 Stone:9 Stone:9 Stone:9", nine, nine, nine});
    // Progress is compared with its earlier value, as it need not start at zero.
    int32_t before = GameData::Instance()->achievementProgress.at(kBombsExploded);
    Log::Clear();
    Tap(0, 5);
    EXPECT_EQ(CountLogLines("exploding a mine"), 2);
    EXPECT_EQ(GameData::Instance()->achievementProgress.at(kBombsExploded), before + 1);
}

TEST_F(Mines, TheBombsOwnTileIsSkippedAndEveryKindOfBombSetsThemOff) {
    // None of these patterns reaches from 0,5 to 4,0, not even the big bomb's two tiles or the
    // dynamite's row. A count of 1 also shows that the tapped bomb is not taken for a mine.
    for (const char* bomb : {"BombSmart:1", "BombHealing:1", "Dynamite1:1", "BombBig:1", "BombPoison:1", "CharacterGoldBomb:1"}) {
        Board({std::string(bomb) + " Stone:9 Stone:9 Stone:9 Stone:9", nine, nine, nine, nine, "Stone:9 Stone:9 Stone:9 Stone:9 Skeleton16:2"});
        Log::Clear();
        Tap(0, 5);
        EXPECT_EQ(CountLogLines("exploding a mine"), 1) << bomb;
        EXPECT_EQ(data->GetItemObjectAtThisCoordinate(4, 0), nullptr) << bomb;
        Frames(1);
    }
}

TEST_F(Mines, AMineKilledByTheBlastDiesAsAMonsterAndLeavesItsRuby) {
    // The bomb deals 2 to a monster of 2, which is dead before the mines are set off.
    Board({"Skeleton16:2 BombCommon:2 Stone:9 Stone:9 Stone:9", nine, nine, nine, nine, nine});
    Log::Clear();
    Tap(1, 5);
    EXPECT_FALSE(Log::Contains("exploding a mine"));
    Item* drop = data->GetItemAtThisCoordinate(0, 5);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->thisItemType, ItemType::Ruby);
}

TEST_F(Mines, AWoundedMineExplodesWithWhatItHasLeft) {
    // 4 - 2 leaves the mine 2, so its neighbours drop to 9 - 2 = 7. The two stones checked are out
    // of the bomb's own reach.
    Board({"Stone:9 BombCommon:2 Skeleton16:4 Stone:9 Stone:9", nine, nine, nine, nine, nine});
    Tap(1, 5);
    EXPECT_EQ(HealthAt(3, 5), 7);
    EXPECT_EQ(HealthAt(2, 4), 7);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 5), nullptr);
}

// The mine's blast destroys the bomb that set it off: the bomb has then shown its death burst and
// must not be used up a second time.
TEST_F(Mines, ABombDestroyedByItsMineIsRemovedOnce) {
    // The mine keeps 4 - 1 = 3 and deals that to the bomb of 1, destroying it. The stone at 0,5
    // loses 1 to the bomb, the one at 3,5 loses 3 to the mine.
    Board({"Stone:9 BombCommon:1 Skeleton16:4 Stone:9 Stone:9", nine, nine, nine, nine, nine});
    Log::Clear();
    Tap(1, 5);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 5), nullptr);
    EXPECT_EQ(HealthAt(0, 5), 8);
    EXPECT_EQ(HealthAt(3, 5), 6);
    // One burst for the bomb's death, one for the used-up mine.
    EXPECT_EQ(CountLogLines("showing color explosion"), 2);
    EXPECT_FALSE(Log::Contains("ERROR"));
}

// Mines do not set off mines: a mine's blast that kills another exploding monster leaves that
// monster's ruby, and the ruby is no mine.
TEST_F(Mines, AMineBlastKillsAnotherMineAsAMonster) {
    // Depends on the mine at 4,4 going off before the one at 4,5: its 4 kills the upper monster of
    // 2. In the reverse order the lower one would survive with 2 and explode too, giving two log
    // lines.
    Board({"Stone:9 Stone:9 Stone:9 Stone:9 Skeleton16:2", "Stone:9 Stone:9 Stone:9 Stone:9 Skeleton16:4", nine, nine, nine,
           "BombCommon:1 Stone:9 Stone:9 Stone:9 Stone:9"});
    Log::Clear();
    Tap(0, 0);
    EXPECT_EQ(CountLogLines("exploding a mine"), 1);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(4, 4), nullptr);
    Item* drop = data->GetItemAtThisCoordinate(4, 5);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->thisItemType, ItemType::Ruby);
}

TEST_F(Mines, AMineTypeWithoutABombClassIsReportedAndTheMonsterStaysAsItWas) {
    Board({"BombCommon:1 Stone:9 Stone:9 Stone:9 Stone:9", nine, nine, nine, nine, nine});
    // The odd monster has no board text, so it is built by hand and takes the place of the stone
    // at 4,0.
    machine->DestroyThisItemObject(data->GetItemObjectAtThisCoordinate(4, 0));
    SceneObject* odd = NewSceneObject("Odd Monster");
    auto* monster = odd->AddComponent<MonsterAnsweringACoin>();
    monster->SetHealth(7);
    data->AddItemObjectToTheMapList(odd, 4, 0);
    Frames(1);

    Log::Clear();
    Tap(0, 5);
    EXPECT_TRUE(Log::Contains("ERROR! there should be a bomb script attached to this mine"));
    EXPECT_FALSE(Log::Contains("exploding a mine"));
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(4, 0), odd);
    EXPECT_EQ(HealthAt(4, 0), 7);
    EXPECT_EQ(HealthAt(3, 0), 9);
    // The components are counted one frame after the tap, by which time the attached part must be
    // gone.
    Frames(1);
    int items = 0;
    // The cast finds every component derived from Item, so the monster's own script is the one
    // that should remain.
    for (const auto& component : odd->components())
        if (dynamic_cast<Item*>(component.get())) ++items;
    EXPECT_EQ(items, 1) << "the wrongly attached part is taken off again";
}
}  // namespace
