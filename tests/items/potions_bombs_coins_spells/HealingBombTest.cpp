// The healing bomb: each neighbour gains the bomb's number, or only 1 for coins, healing potions
// and bombs; a monster is first hit as hard, so a weak one dies and its drop is not healed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "support/BoardFixture.h"

namespace {
struct HealCase {
    const char* name;
    std::string bomb;
    std::string neighbour;
    ItemType expectedType;  // Null: the tile is empty
    int expectedHealth;
};

// Names the case in test listings (instead of its raw bytes).
void PrintTo(const HealCase& c, std::ostream* out) { *out << c.bomb << " beside " << c.neighbour; }

const HealCase kCases[] = {
    {"a stronger monster ends where it started", "BombHealing:3", "Zombie2:10", ItemType::Zombie2, 10},
    {"a monster of exactly the strength dies and leaves nothing", "BombHealing:3", "Zombie1:3", ItemType::Null, 0},
    // A Tree1 leaves a branch of 1; healed, it would have 4.
    {"the drop of a killed monster is not healed", "BombHealing:3", "Tree1:2", ItemType::Branch, 1},
    {"a healing bomb of 0 heals and hits with 1", "BombHealing:0", "Zombie1:1", ItemType::Null, 0},
    {"a weapon gains the full number", "BombHealing:3", "Sword1:2", ItemType::Sword1, 5},
    {"a material gains the full number", "BombHealing:3", "Stone:2", ItemType::Stone, 5},
    {"a ruby gains the full number", "BombHealing:3", "Ruby:2", ItemType::Ruby, 5},
    {"a blue potion is no healing potion and gains the full number", "BombHealing:3", "HealingPotionBlue1:2",
     ItemType::HealingPotionBlue1, 5},
    {"a coin gains only 1", "BombHealing:3", "Coin:2", ItemType::Coin, 3},
    {"a healing potion gains only 1", "BombHealing:3", "HealingPotion:2", ItemType::HealingPotion, 3},
    {"a big healing potion gains only 1", "BombHealing:3", "HealingPotionBig:2", ItemType::HealingPotionBig, 3},
    {"a vampire potion gains only 1", "BombHealing:3", "VampireHealing:2", ItemType::VampireHealing, 3},
    {"a bomb gains only 1", "BombHealing:3", "BombBig:2", ItemType::BombBig, 3},
    {"dynamite gains only 1", "BombHealing:3", "Dynamite2:2", ItemType::Dynamite2, 3},
    {"another healing bomb gains only 1", "BombHealing:3", "BombHealing:2", ItemType::BombHealing, 3},
};

struct HealingBomb : BoardRules, ::testing::WithParamInterface<HealCase> {};

// The neighbour stands on each of the four sides in turn.
TEST_P(HealingBomb, TreatsEachNeighbourByItsKind) {
    const HealCase& heal = GetParam();
    struct Side {
        int column, row;
    };
    for (Side side : {Side{2, 3}, Side{3, 2}, Side{1, 2}, Side{2, 1}}) {
        Board({"Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9",
               "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 " + heal.bomb + " Stone:9 Stone:9",
               "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9", "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9"});
        board_cells::PlaceOne(side.column, side.row, heal.neighbour);
        data->GetItemAtThisCoordinate(2, 2)->ClickOnThisItem();

        Item* item = data->GetItemAtThisCoordinate(side.column, side.row);
        if (heal.expectedType == ItemType::Null) {
            EXPECT_EQ(item, nullptr) << side.column << "," << side.row;
        } else {
            ASSERT_NE(item, nullptr) << side.column << "," << side.row;
            EXPECT_EQ(item->thisItemType, heal.expectedType);
            EXPECT_EQ(item->Health(), heal.expectedHealth) << side.column << "," << side.row;
        }
        // The other three sides hold stones, which gain the full number.
        int gain = std::max(std::stoi(heal.bomb.substr(heal.bomb.find(':') + 1)), 1);
        for (Side other : {Side{2, 3}, Side{3, 2}, Side{1, 2}, Side{2, 1}})
            if (other.column != side.column || other.row != side.row) {
                EXPECT_EQ(HealthAt(other.column, other.row), 9 + gain);
            }
        EXPECT_EQ(HealthAt(0, 0), 9) << "only the four neighbours";
        EXPECT_EQ(HealthAt(3, 3), 9) << "no diagonals";
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HealingBomb, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
}  // namespace
