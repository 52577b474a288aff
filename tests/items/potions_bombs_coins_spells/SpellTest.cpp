// Spells: copying, clearing and opening closed tiles, and striking monsters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/items/Spells.h"
#include "support/BoardFixture.h"

namespace {
// Boards are written top row first, so the last string is row 0 and the first is row 5. Stones
// serve as open filler, and a dot is a closed tile.
const std::string kStones = "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9";
const std::string kClosed = ". . . . .";

struct Spells : BoardRules {
    // The tile must hold an item, because the tap goes straight through the returned pointer. A
    // closed tile counts as an item, an emptied one does not.
    void TapAt(int column, int row) { data->GetItemAtThisCoordinate(column, row)->ClickOnThisItem(); }
    ItemType TypeAt(int column, int row) const {
        // An emptied tile reads as Null, so an expectation about it fails with a message instead
        // of dereferencing nothing.
        Item* item = data->GetItemAtThisCoordinate(column, row);
        return item ? item->thisItemType : ItemType::Null;
    }
};

// The model stands in row 4 and the spell in row 0 with three closed tiles between, so the search
// has to pass over closed tiles. The copy takes the type but keeps the spell's 4, whatever number
// the model carries.
TEST_F(Spells, TheCopySpellBecomesTheFirstOpenItemAboveWithItsOwnNumber) {
    struct Case {
        std::string above;
        ItemType copied;
    };
    for (const Case& copy : {Case{"Sword9:7", ItemType::Sword9}, Case{"Zombie2:12", ItemType::Zombie2}, Case{"Coin:1", ItemType::Coin}}) {
        Board({kStones, "Stone:9 " + copy.above + " Stone:9 Stone:9 Stone:9", kClosed, kClosed, kClosed,
               "Stone:9 CopySpell:4 Stone:9 Stone:9 Stone:9"});
        TapAt(1, 0);
        EXPECT_EQ(TypeAt(1, 0), copy.copied) << copy.above;
        EXPECT_EQ(HealthAt(1, 0), 4) << copy.above;
        EXPECT_EQ(TypeAt(1, 4), copy.copied) << "the model stays";
        Frames(1);
    }
}

// Two ways of finding nothing: the spell at (0, 5) is already in the top row, and the one at (1,
// 3) has two closed tiles above it.
TEST_F(Spells, TheCopySpellWithNothingOpenAboveIsOnlyUsedUp) {
    Board({"CopySpell:2 . Stone:9 Stone:9 Stone:9", "Stone:9 . Stone:9 Stone:9 Stone:9", "Stone:9 CopySpell:3 Stone:9 Stone:9 Stone:9",
           kStones, kStones, kStones});
    Log::Clear();
    TapAt(0, 5);
    TapAt(1, 3);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 5), nullptr);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 3), nullptr);
    EXPECT_FALSE(Log::Contains("showing color explosion")) << "no burst";
}

// The spell stands at (1, 3). The closed tile on its left goes, the stone on its right keeps its
// 5, and the closed tile at (3, 3) is two steps away and stays. The stones above and below are
// open, so they stay too.
TEST_F(Spells, TheSpellAgainstClosedTilesRemovesThoseBesideIt) {
    Board({kStones, kStones, ". DestroyUndiscoveredItemsSpell:1 Stone:5 . .", kStones, kClosed, kClosed});
    TapAt(1, 3);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 3), nullptr);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 3), nullptr);
    EXPECT_EQ(HealthAt(2, 3), 5);
    EXPECT_EQ(TypeAt(3, 3), ItemType::UndiscoveredTile);
    EXPECT_EQ(TypeAt(1, 4), ItemType::Stone);
    EXPECT_EQ(TypeAt(1, 2), ItemType::Stone);
}

// Four skeletons stand in the corners and three strikes are dealt, so one skeleton is left out on
// each seed.
TEST_F(Spells, TheSkeletonHeadStrikesThreeDifferentSkeletonsOnce) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeding before each board makes a failing choice repeatable from the seed in the
        // message.
        Random::Seed(seed);
        Board({"Skeleton2:5 Stone:9 Stone:9 Stone:9 SkeletonCommon:5", kStones, "Stone:9 Stone:9 SkeletonHeadSpell:1 Stone:9 Stone:9",
               kStones, kStones, "Skeleton9:5 Stone:9 Zombie2:5 Stone:9 Skeleton15:5"});
        auto* spell = data->GetItemObjectAtThisCoordinate(2, 3)->GetComponent<SkeletonHeadSpell>();
        spell->ClickOnThisItem();
        int struck = 0;
        for (auto [column, row] : {std::pair{0, 5}, {4, 5}, {0, 0}, {4, 0}}) {
            int health = HealthAt(column, row);
            // A skeleton struck twice would stand at 3, so allowing just 5 or 4 proves the three
            // strikes fell on different ones.
            EXPECT_TRUE(health == 5 || health == 4) << "seed " << seed;
            if (health == 4) ++struck;
        }
        EXPECT_EQ(struck, 3) << "seed " << seed;
        EXPECT_EQ(HealthAt(2, 0), 5) << "only skeletons";
        // The spell is read before the next frame runs, while its object can still be reached
        // after use.
        EXPECT_TRUE(spell->listOfSkeletonsThatHaveReceivedDamage.empty());
        Frames(1);
    }
}

// Two skeletons qualify here, fewer than the three strikes, so the search must end early instead
// of striking one again. The skeleton with 5 would otherwise drop below 4.
TEST_F(Spells, TheSkeletonHeadFindsNothingMoreOnceEachSkeletonIsStruck) {
    Board({kStones, "Stone:9 Skeleton16:3 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 SkeletonHeadSpell:1 Stone:9 Stone:9", kStones,
           "SkeletonCommon:1 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Skeleton3:5"});
    TapAt(2, 3);
    EXPECT_EQ(HealthAt(4, 0), 4);
    EXPECT_EQ(TypeAt(0, 1), ItemType::Bones) << "the skeleton of 1 died and left its bones, which are not struck";
    EXPECT_EQ(HealthAt(1, 4), 3) << "the exploding skeleton is no common skeleton";
}

// The score grows by the spell's own number: 1 + 4 = 5. What opens is not fixed, so the test asks
// just that each tile is no longer closed and not empty.
TEST_F(Spells, DiscoveryOpensTheClosedTilesOfItsRowAndPays) {
    Board({kClosed, kClosed, ". . DiscoverySpell:4 . .", kClosed, kClosed, kClosed});
    data->SetGameScore(1);
    TapAt(2, 3);
    EXPECT_EQ(data->GameScore(), 5);
    for (int column : {0, 1, 3, 4}) {
        EXPECT_NE(TypeAt(column, 3), ItemType::UndiscoveredTile) << column;
        EXPECT_NE(TypeAt(column, 3), ItemType::Null) << column;
    }
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(TypeAt(column, 4), ItemType::UndiscoveredTile);
        EXPECT_EQ(TypeAt(column, 2), ItemType::UndiscoveredTile);
    }
}

TEST_F(Spells, TheDiscoveryMushroomOpensItsRowAndItsColumn) {
    Board({kClosed, kClosed, kClosed, ". MushroomDiscovery:2 . . .", kClosed, kClosed});
    data->SetGameScore(0);
    TapAt(1, 2);
    EXPECT_EQ(data->GameScore(), 2);
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 6; ++row) {
            // The mushroom's own tile is left out, as nothing is claimed about what remains there.
            // Of the other 29 tiles, 9 open and 20 stay closed.
            if (column == 1 && row == 2) continue;
            bool opened = column == 1 || row == 2;
            EXPECT_EQ(TypeAt(column, row) == ItemType::UndiscoveredTile, !opened) << column << "," << row;
        }
}

// The two monsters of row 3 hold 50 and 30, far beyond the spell's 1, so its number cannot be what
// limits the kill.
TEST_F(Spells, BloodBonesKillOneMonsterOfTheirRowWhateverItsHealth) {
    std::set<int> victims;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        Board({kStones, kStones, "Zombie1:50 Stone:9 BloodBones:1 Stone:9 Zombie1:30", "Zombie1:5 Zombie1:5 Zombie1:5 Zombie1:5 Zombie1:5", kStones,
               kStones});
        TapAt(2, 3);
        bool left = data->GetItemObjectAtThisCoordinate(0, 3) == nullptr;
        bool right = data->GetItemObjectAtThisCoordinate(4, 3) == nullptr;
        EXPECT_NE(left, right) << "exactly one, seed " << seed;
        // Collects the column of each victim over the ten seeds. A spell that took the same side
        // every time would leave one entry and fail the last check.
        victims.insert(left ? 0 : 4);
        for (int column = 0; column < 5; ++column) EXPECT_EQ(HealthAt(column, 2), 5) << "other rows are left alone";
        Frames(1);
    }
    EXPECT_EQ(victims.size(), 2u) << "either monster can be the one";
}

// Stones, a coin and a sword share the row; none is a monster, so their numbers must not change.
TEST_F(Spells, BloodBonesInARowWithoutMonstersAreOnlyUsedUp) {
    Board({kStones, kStones, "Stone:9 Coin:2 BloodBones:1 Sword1:3 Stone:9", kStones, kStones, kStones});
    TapAt(2, 3);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 3), nullptr);
    EXPECT_EQ(HealthAt(1, 3), 2);
    EXPECT_EQ(HealthAt(3, 3), 3);
}
}  // namespace
