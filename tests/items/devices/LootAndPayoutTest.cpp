// Boxes and their loot, ore paying out, the materials' taps and the gold tools' row.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "items/devices/DeviceFixture.h"
#include "engine/Random.h"
#include "game/items/Devices.h"

namespace {
using T = ItemType;
// Checks what boxes, ore, raw materials and gold tools give when they are used. Random loot is
// tested in two ways: CheckLoot asks a box for its draw thousands of times without opening it, and
// the tap tests look at what lands on the tile. The tests that draw many times seed the generator
// first, so that a run can be repeated. Sounds and effects are compared with counts taken just
// before a tap, while the log is counted from its last clearing.
struct LootAndPayout : DeviceFixture {};

// One row of a box's expected loot table. A type must stand in only one row of a table, because
// CheckLoot adds up the counts row by row.
struct LootShare {
    T type;
    double share;               // of all draws
    std::set<int> healths;      // every health this loot may have; all of them must turn up
};

// Draws the loot of a box of health 4 many times and checks that only the listed loot comes out,
// each at its share and with every listed health.
void CheckLoot(Box* box, const std::vector<LootShare>& expected, const std::string& what) {
    // At a share of 0.3 about 1800 of the 6000 draws are expected, with a standard deviation near
    // 36. The tolerance of 0.025 is 150 draws, about four deviations, so chance alone hardly ever
    // breaks it.
    constexpr int kDraws = 6000;
    std::map<T, int> counts;
    std::map<T, std::set<int>> healthsSeen;
    for (int i = 0; i < kDraws; ++i) {
        NewItemData loot = box->GetRandomItemData();
        counts[loot.newItemType] += 1;
        healthsSeen[loot.newItemType].insert(loot.newItemHealth);
    }
    int listed = 0;
    for (const LootShare& share : expected) {
        // A type that never came out is read from the map as 0 and fails the share check. A type
        // that is not in the table is never added here, so the sum then falls short of kDraws.
        listed += counts[share.type];
        EXPECT_NEAR(static_cast<double>(counts[share.type]) / kDraws, share.share, 0.025) << what << " " << ToString(share.type);
        EXPECT_EQ(healthsSeen[share.type], share.healths) << what << " " << ToString(share.type);
    }
    EXPECT_EQ(listed, kDraws) << what << ": nothing else comes out of the box";
}

TEST_F(LootAndPayout, BoxesDrawTheirLootAtTheirShares) {
    Random::Seed(11);
    Place(0, 0, "Box:4");
    CheckLoot(DeviceAt<Box>(0, 0),
              {{T::Coin, 0.3, {1, 2}}, {T::WoodenClub1, 0.3, {4}}, {T::FireWand1, 0.3, {1, 2}}, {T::Ruby, 0.1, {1, 2}}}, "Box");
    Place(1, 0, "BoxGold:4");
    Box* gold = DeviceAt<Box>(1, 0);
    // A gold box is also found as a Box, so the cast makes sure that the gold table is compared
    // with a real BoxGold. Its loot is then drawn through the Box pointer.
    ASSERT_NE(dynamic_cast<BoxGold*>(gold), nullptr);
    CheckLoot(gold,
              {{T::HealingPotion, 0.2, {4}}, {T::CopySpell, 0.4, {4}}, {T::BloodBones, 0.3, {1}}, {T::Ruby, 0.1, {2, 3, 4, 5}}},
              "BoxGold");
}

TEST_F(LootAndPayout, ATappedBoxTurnsIntoItsLootWithAWoodBurstAndBreakSound) {
    Random::Seed(12);
    std::set<T> seen;
    // Each pass puts a new box over the loot of the last one. Loot with a share of 0.1 is missed
    // in 40 draws about once in 70 runs, which the fixed seed rules out from run to run.
    for (int i = 0; i < 40; ++i) {
        Place(2, 2, "Box:3");
        size_t sounds = SoundsSoFar();
        int effects = EffectsSoFar();
        DeviceAt<Box>(2, 2)->ClickOnThisItem();
        T loot = TypeAt(2, 2);
        seen.insert(loot);
        // An empty tile gives -1, which fails the check for 1 or 2 below instead of reading a
        // missing item.
        int health = ItemAt(2, 2) ? ItemAt(2, 2)->Health() : -1;
        if (loot == T::WoodenClub1)
            EXPECT_EQ(health, 3) << "the club keeps the box's number";
        else
            EXPECT_TRUE(health == 1 || health == 2) << ToString(loot) << " " << health;
        EXPECT_EQ(TimesPlayed("BoxBreak", sounds), 1);
        EXPECT_EQ(TimesPlayed("DefaultItemActivation", sounds), 0);
        EXPECT_EQ(EffectsSoFar() - effects, 1) << "only the wood burst";
        EXPECT_EQ(CountLogLines("showing color explosion"), 0) << "no grey burst";
    }
    EXPECT_EQ(seen, (std::set<T>{T::Coin, T::WoodenClub1, T::FireWand1, T::Ruby}));
}

// The box stands in the middle of its row, so tiles on both sides must open, and its own tile must
// end up with loot from the gold table.
TEST_F(LootAndPayout, AGoldBoxOpensItsRowFromTheLeftBeforeTurningIntoLoot) {
    Place(2, 3, "BoxGold:2");
    DeviceAt<BoxGold>(2, 3)->ClickOnThisItem();
    for (int column = 0; column < 5; ++column) {
        EXPECT_NE(TypeAt(column, 3), T::UndiscoveredTile) << column;
        EXPECT_NE(TypeAt(column, 3), T::Null) << column;
        EXPECT_EQ(TypeAt(column, 2), T::UndiscoveredTile) << "the row below stays closed";
        EXPECT_EQ(TypeAt(column, 4), T::UndiscoveredTile) << "the row above stays closed";
    }
    const std::set<T> goldLoot{T::HealingPotion, T::CopySpell, T::BloodBones, T::Ruby};
    EXPECT_TRUE(goldLoot.count(TypeAt(2, 3))) << ToString(TypeAt(2, 3));
}

// The next stage has one health less but at least 1: Ore1:4 becomes Ore2 with 3, and Ore1:1
// becomes Ore2 with 1. The third stage is used up whatever its number.
TEST_F(LootAndPayout, OrePaysItsNumberAndStepsDownAStage) {
    struct Case {
        const char* ore;
        int score;
        T next;  // Null: used up
        int nextHealth;
        int32_t before = 10;
    };
    const int32_t largest = std::numeric_limits<int32_t>::max();
    const Case cases[] = {{"Ore1:1", 1, T::Ore2, 1}, {"Ore1:4", 4, T::Ore2, 3}, {"Ore2:2", 2, T::Ore3, 1},
                          {"Ore2:7", 7, T::Ore3, 6}, {"Ore3:5", 5, T::Null, 0},  {"Ore3:1", 1, T::Null, 0},
                          // The score stops at the largest int instead of wrapping round.
                          {"Ore2:7", 7, T::Ore3, 6, largest - 3}};
    for (const Case& c : cases) {
        Place(1, 1, c.ore);
        data->SetGameScore(c.before);
        size_t sounds = SoundsSoFar();
        int effects = EffectsSoFar();
        ItemAt(1, 1)->ClickOnThisItem();
        // The sum is made in 64 bits, since largest - 3 + 7 would overflow an int before the limit
        // could be applied.
        EXPECT_EQ(data->GameScore(), std::min<int64_t>(int64_t{c.before} + c.score, largest)) << c.ore;
        EXPECT_EQ(TypeAt(1, 1), c.next) << c.ore;
        // A used up ore leaves no item whose health could be read.
        if (c.next != T::Null) {
            EXPECT_EQ(ItemAt(1, 1)->Health(), c.nextHealth) << c.ore;
        }
        EXPECT_EQ(TimesPlayed("Coin", sounds), 1) << c.ore;
        EXPECT_EQ(TimesPlayed("DefaultItemActivation", sounds), 0) << c.ore << ": paying out makes no other sound";
        EXPECT_EQ(EffectsSoFar() - effects, 1) << c.ore << ": the coin figure only";
    }
}

TEST_F(LootAndPayout, OreStartsAtOneToFourAndBurstsInGold) {
    Random::Seed(13);
    std::set<int> healths;
    for (int i = 0; i < 200; ++i) {
        // A cell without a number leaves the starting health to the item itself.
        Place(0, 0, "Ore1");
        healths.insert(ItemAt(0, 0)->Health());
    }
    EXPECT_EQ(healths, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(ItemAt(0, 0)->thisItemColor, Color::FromBytes(244, 180, 27));
}

// Each material is used up by its tap and makes the same burst; only the sound depends on the
// kind.
TEST_F(LootAndPayout, MaterialsAreDiscardedWithTheirOwnSound) {
    const std::pair<const char*, const char*> cases[] = {{"Stone:2", "DefaultItemActivation"}, {"Iron:2", "DefaultItemActivation"},
                                                         {"Rope:2", "DefaultItemActivation"},  {"Branch:2", "TreeBreak"},
                                                         {"Embers:2", "FireElementDeath"}};
    for (const auto& [cell, sound] : cases) {
        Place(3, 3, cell);
        size_t sounds = SoundsSoFar();
        Log::Clear();
        ItemAt(3, 3)->ClickOnThisItem();
        EXPECT_EQ(At(3, 3), nullptr) << cell;
        EXPECT_EQ(TimesPlayed(sound, sounds), 1) << cell;
        EXPECT_EQ(CountLogLines("showing color explosion"), 1) << cell << ": the grey burst";
    }
}

TEST_F(LootAndPayout, GoldToolsOpenOnlyTheClosedTilesOfTheirOwnRow) {
    Place(1, 4, "Stone:1");
    Place(4, 4, "ToolsGold:2");
    // DiscoverRow is called directly instead of through a tap, so the tools are still on their
    // tile afterwards.
    DeviceAt<ToolsGold>(4, 4)->DiscoverRow();
    EXPECT_EQ(TypeAt(1, 4), T::Stone) << "an open item is left alone";
    for (int column = 0; column < 4; ++column) EXPECT_NE(TypeAt(column, 4), T::UndiscoveredTile) << column;
    EXPECT_EQ(TypeAt(4, 4), T::ToolsGold) << "the tools stay for the merge";
    for (int column = 0; column < 5; ++column) EXPECT_EQ(TypeAt(column, 3), T::UndiscoveredTile) << column;
}
}  // namespace
