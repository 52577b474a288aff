// Blast patterns of every bomb class, read straight after the tap (before anything falls).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/items/Bombs.h"
#include "support/BoardFixture.h"

namespace {
// Lays out small boards of 5 columns and 6 rows, sets one bomb off and compares the tiles around
// it with what the blast should have done. The table-driven test builds its board from a case,
// taps the bomb and visits the other 29 tiles, so a tile hit by mistake fails as surely as one
// missed. The single tests after it cover what the table leaves out: poison on mixed neighbours,
// closed tiles, the opening around a merged bomb, and drops. Positions are column then row, with
// row 0 at the bottom, while the strings given to Board start at the top row.
struct Loss {
    int dc, dr, amount;
};

// A case must list its whole pattern: a tile that no entry of losses reaches is expected to keep
// its full 20 health and to stay unpoisoned.
struct BlastCase {
    const char* name;
    std::string bomb;    // cell of the bomb
    int column, row;     // where it stands
    std::string filler;  // every other tile, health 20
    // Offsets count from the bomb, with positive dr pointing up. An empty list means the blast
    // hurts nothing.
    std::vector<Loss> losses;
    // Applies to each tile in losses, so one case cannot mix poisoned and merely damaged tiles.
    bool poisons = false;
};

// Names the case in test listings (instead of its raw bytes).
void PrintTo(const BlastCase& c, std::ostream* out) { *out << c.bomb << " at " << c.column << "," << c.row; }

// Must stay above kCases, which copies it while being initialised; objects in one source file are
// initialised in the order they are defined. The amounts fit only bombs of 5.
const std::vector<Loss> kOrthogonal5 = {{0, 1, 5}, {1, 0, 5}, {-1, 0, 5}, {0, -1, 5}};

// Near tiles lose the bomb's number, but at least 1. The outer ring of a big bomb loses half of
// it, rounded down, again at least 1: 5 gives 2, 3 gives 1, and 1 gives 0, raised to 1. For bombs
// at an edge, list just the tiles on the board, since an offset outside it matches no tile in the
// loop and would go unnoticed.
const BlastCase kCases[] = {
    {"common bomb hits the four neighbours", "BombCommon:5", 2, 2, "Stone:20", kOrthogonal5},
    {"a special bomb blasts like the plain bomb", "BombSkeletonHead:5", 2, 2, "Zombie2:20", kOrthogonal5},
    {"the gold bomb blasts like the plain bomb", "CharacterGoldBomb:5", 2, 2, "HealingPotion:20", kOrthogonal5},
    {"a corner bomb hits only what is on the board", "BombCommon:4", 0, 0, "Stone:20", {{0, 1, 4}, {1, 0, 4}}},
    {"a bomb of 0 still deals 1", "BombCommon:0", 2, 2, "Stone:20", {{0, 1, 1}, {1, 0, 1}, {-1, 0, 1}, {0, -1, 1}}},
    {"smart bomb passes over items that are not monsters", "BombSmart:3", 2, 2, "Coin:20", {}},
    {"smart bomb hits monsters", "BombSmart:3", 2, 2, "Zombie2:20", {{0, 1, 3}, {1, 0, 3}, {-1, 0, 3}, {0, -1, 3}}},
    {"poison bomb", "BombPoison:2", 2, 2, "Zombie2:20", {{0, 1, 2}, {1, 0, 2}, {-1, 0, 2}, {0, -1, 2}}, true},
    {"the green jellyfish bomb is a poison bomb", "BombGreenGellyfish:1", 2, 2, "Zombie2:20",
     {{0, 1, 1}, {1, 0, 1}, {-1, 0, 1}, {0, -1, 1}}, true},
    {"big bomb of 5: the outer ring takes 2", "BombBig:5", 2, 2, "Stone:20",
     {{0, 1, 5}, {1, 0, 5}, {-1, 0, 5}, {0, -1, 5}, {1, 1, 2}, {-1, 1, 2}, {1, -1, 2}, {-1, -1, 2},
      {0, 2, 2}, {0, -2, 2}, {-2, 0, 2}, {2, 0, 2}}},
    {"big bomb of 3: the outer ring takes 1", "BombBig:3", 2, 3, "Stone:20",
     {{0, 1, 3}, {1, 0, 3}, {-1, 0, 3}, {0, -1, 3}, {1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 1},
      {0, 2, 1}, {0, -2, 1}, {-2, 0, 1}, {2, 0, 1}}},
    {"big bomb of 1 deals 1 everywhere", "BombBig:1", 2, 2, "Stone:20",
     {{0, 1, 1}, {1, 0, 1}, {-1, 0, 1}, {0, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 1},
      {0, 2, 1}, {0, -2, 1}, {-2, 0, 1}, {2, 0, 1}}},
    {"big bomb in a corner", "BombBig:5", 0, 5, "Stone:20", {{1, 0, 5}, {0, -1, 5}, {1, -1, 2}, {0, -2, 2}, {2, 0, 2}}},
    {"dynamite in column 0 hits columns 1 to 4 of its row", "Dynamite1:3", 0, 3, "Stone:20",
     {{1, 0, 3}, {2, 0, 3}, {3, 0, 3}, {4, 0, 3}}},
    {"dynamite in the middle hits its whole row", "Dynamite4:2", 2, 1, "Coin:20", {{-2, 0, 2}, {-1, 0, 2}, {1, 0, 2}, {2, 0, 2}}},
    {"poison dynamite at the right edge", "DynamitePoison2:1", 4, 0, "Zombie2:20",
     {{-1, 0, 1}, {-2, 0, 1}, {-3, 0, 1}, {-4, 0, 1}}, true},
};

// TestWithParam already contains testing::Test, so it is paired with ItemFixture. A fixture that
// is itself a Test, as BoardRules is, would take WithParamInterface instead.
struct BlastPatterns : ::testing::TestWithParam<BlastCase>, ItemFixture {};

TEST_P(BlastPatterns, HitExactlyThePatternTiles) {
    const BlastCase& blast = GetParam();
    std::vector<std::string> rows;
    // Counts down because the first string is the top row: a bomb in row 5 lands in rows[0], one
    // in row 0 in rows[5].
    for (int row = 5; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < 5; ++column) {
            if (column > 0) line += ' ';
            // The conditional binds tighter than +=, so one whole cell text is chosen first and
            // then appended.
            line += column == blast.column && row == blast.row ? blast.bomb : blast.filler;
        }
        rows.push_back(line);
    }
    Board(rows);
    // No frame is run between this tap and the checks, as a falling tile would be compared with
    // the loss of another position.
    data->GetItemAtThisCoordinate(blast.column, blast.row)->ClickOnThisItem();

    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(blast.column, blast.row), nullptr) << "the bomb is used up";
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 6; ++row) {
            // The bomb's own tile is empty by now and would fail the null check below.
            if (column == blast.column && row == blast.row) continue;
            int loss = 0;
            // A later match replaces an earlier one, so two entries with the same offset do not
            // add up. For the big bomb at 0,5 the tile 1,4 matches {1, -1, 2} and should hold 20 -
            // 2 = 18.
            for (const Loss& l : blast.losses)
                if (blast.column + l.dc == column && blast.row + l.dr == row) loss = l.amount;
            Item* item = data->GetItemAtThisCoordinate(column, row);
            ASSERT_NE(item, nullptr) << column << "," << row;
            EXPECT_EQ(item->Health(), 20 - loss) << "tile " << column << "," << row;
            bool poisoned = item->ThisTtemCurrentEffect() == ItemCurrentEffect::ItemIsPoisoned;
            // Compares two truth values, so it also fails when a tile outside the pattern is
            // poisoned or a plain bomb poisons anything.
            EXPECT_EQ(poisoned, blast.poisons && loss > 0) << "tile " << column << "," << row;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. Two cases whose names differ just in punctuation would therefore clash.
INSTANTIATE_TEST_SUITE_P(EveryBomb, BlastPatterns, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Poison bombs poison only monsters; every other item just loses health.
TEST_F(BoardRules, PoisonBlastsLeaveItemsThatAreNotMonstersUnpoisoned) {
    // The bomb is in the fourth string, which is row 2. Coin, sword and potion stand above, left
    // and below it, the monster on its right.
    Board({"Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9",
           "Stone:9 Stone:9 Coin:5 Stone:9 Stone:9", "Stone:9 Sword1:5 BombPoison:2 Zombie2:5 Stone:9",
           "Stone:9 Stone:9 HealingPotion:5 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9"});
    data->GetItemAtThisCoordinate(2, 2)->ClickOnThisItem();
    // The first element fixes the type of the list, which lets the following ones be bare braces.
    // Each of these items goes from 5 to 5 - 2 = 3.
    for (auto [column, row] : {std::pair{2, 3}, {1, 2}, {2, 1}}) {
        EXPECT_EQ(HealthAt(column, row), 3);
        EXPECT_EQ(data->GetItemAtThisCoordinate(column, row)->ThisTtemCurrentEffect(), ItemCurrentEffect::NoEffect);
    }
    EXPECT_EQ(data->GetItemAtThisCoordinate(3, 2)->ThisTtemCurrentEffect(), ItemCurrentEffect::ItemIsPoisoned);
}

// Blasts pass over closed tiles: they keep their state and show no number.
TEST_F(BoardRules, BlastsDoNotOpenOrDamageClosedTiles) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . BombBig:6 . .", ". . . . .", ". . . . ."});
    // One reading serves for the five tiles checked below, which relies on closed tiles starting
    // with equal health.
    int32_t before = HealthAt(2, 3);
    data->GetItemAtThisCoordinate(2, 2)->ClickOnThisItem();
    // Three direct neighbours and two tiles at distance two, so both the full and the halved
    // damage of a big bomb are covered.
    for (auto [column, row] : {std::pair{2, 3}, {1, 2}, {3, 3}, {0, 2}, {2, 0}}) {
        Item* tile = data->GetItemAtThisCoordinate(column, row);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->thisItemType, ItemType::UndiscoveredTile);
        EXPECT_EQ(tile->Health(), before);
    }
}

// What a merge-made bomb opens around itself: dynamite only left and right, other bombs all four.
TEST_F(BoardRules, MergedBombsOpenTheirNeighbours) {
    struct Case {
        const char* bomb;
        bool opensAboveAndBelow;
    };
    for (Case opening : {Case{"Dynamite1:1", false}, Case{"DynamitePoison1:1", false}, Case{"BombBig:1", true}, Case{"CharacterGoldBomb:1", true}}) {
        // Each round needs a fresh closed board, because the previous bomb has opened some of its
        // tiles.
        Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."});
        board_cells::PlaceOne(2, 2, opening.bomb);
        // Calls the opening step directly, without performing a merge. The bomb is not tapped, so
        // no blast can account for a changed tile.
        data->GetItemAtThisCoordinate(2, 2)->OpenAjacentItemsInAllDirections();
        auto closed = [&](int column, int row) { return data->GetItemAtThisCoordinate(column, row)->thisItemType == ItemType::UndiscoveredTile; };
        EXPECT_FALSE(closed(1, 2)) << opening.bomb;
        EXPECT_FALSE(closed(3, 2)) << opening.bomb;
        // Equality checks both outcomes: dynamite must leave this tile closed, the other bombs
        // must open it.
        EXPECT_EQ(closed(2, 3), !opening.opensAboveAndBelow) << opening.bomb;
        EXPECT_EQ(closed(2, 1), !opening.opensAboveAndBelow) << opening.bomb;
        EXPECT_TRUE(closed(1, 1)) << opening.bomb << ": no diagonals";
        Frames(1);
    }
}

// The drops explode only through their detonators: a tap just uses them up.
TEST_F(BoardRules, TappedDropsDoNotExplode) {
    for (const char* drop : {"WaterDrop:3", "PoisonDrop:3"}) {
        Board({"Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9",
               std::string("Stone:9 Zombie2:9 ") + drop + " Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9",
               "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9"});
        // The drop is in the third string, so it stands at 2,3 with the monster on its left at
        // 1,3.
        data->GetItemAtThisCoordinate(2, 3)->ClickOnThisItem();
        EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 3), nullptr) << drop;
        EXPECT_EQ(HealthAt(1, 3), 9) << drop;
        EXPECT_EQ(HealthAt(2, 4), 9) << drop;
        Frames(1);
    }
}

// Set off by a detonator, a drop blasts its four neighbours; the poison drop poisons monsters.
TEST_F(BoardRules, DetonatedDropsBlastTheirNeighbours) {
    struct Case {
        const char* drop;
        bool poisons;
    };
    // The poison drop has the number 0 to cover the minimum damage of 1 as well.
    for (Case blast : {Case{"WaterDrop:3", false}, Case{"PoisonDrop:0", true}}) {
        Board({"Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9",
               std::string("Stone:9 Zombie2:9 ") + blast.drop + " Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9",
               "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9"});
        auto* drop = data->GetItemObjectAtThisCoordinate(2, 3)->GetComponent<Bomb>();
        ASSERT_NE(drop, nullptr);
        // Stands in for the detonator by starting the blast on the component itself, the step that
        // a tap on a drop does not reach.
        drop->DealDamageToCellsOrHealThem();
        // Read after the blast, so it counts on the drop keeping its own number. 3 leaves the
        // neighbours at 6, while 0 is raised to 1 and leaves them at 8.
        int loss = std::max(drop->Health(), 1);
        for (auto [column, row] : {std::pair{1, 3}, {3, 3}, {2, 4}, {2, 2}}) EXPECT_EQ(HealthAt(column, row), 9 - loss) << blast.drop;
        // The monster is on the left; the stone on the right, checked next, must stay free of
        // poison even beside the poison drop.
        EXPECT_EQ(data->GetItemAtThisCoordinate(1, 3)->ThisTtemCurrentEffect() == ItemCurrentEffect::ItemIsPoisoned, blast.poisons);
        EXPECT_EQ(data->GetItemAtThisCoordinate(3, 3)->ThisTtemCurrentEffect(), ItemCurrentEffect::NoEffect);
        Frames(1);
    }
}
}  // namespace
