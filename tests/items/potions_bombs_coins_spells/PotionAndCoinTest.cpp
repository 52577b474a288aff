// Potions heal the character; coins and rubies pay the score. Both are used up by a tap.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "support/BoardFixture.h"

namespace {
// Taps potions, coins and rubies in otherwise quiet boards and reads the character's health and
// effect, the score, the neighbouring tiles and the log. Each test first sets the health, effect
// or score it is about to measure, so results do not depend on starting values. The number on the
// item is what gets added, up to a limit: the character's maximum for health, the largest int for
// the score. Coins and rubies pay through the tap alone; destroying them by damage brings nothing.
const std::string kStones = "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9";

struct Consumables : BoardRules {
    void TapAt(int column, int row) { data->GetItemAtThisCoordinate(column, row)->ClickOnThisItem(); }
    // False for an empty tile as well as an open one, so a true result also proves that the tile
    // is still there.
    bool IsClosed(int column, int row) const {
        Item* item = data->GetItemAtThisCoordinate(column, row);
        return item && item->thisItemType == ItemType::UndiscoveredTile;
    }
};

TEST_F(Consumables, BluePotionsStartHealingOverTimeForThreeOrFiveApplications) {
    struct Case {
        const char* potion;
        int32_t turns;
    };
    // The last figure is the number of turns expected, which depends on the kind of potion and not
    // on its number, 2 in each case.
    for (Case blue : {Case{"HealingPotionBlue1:2", 3}, Case{"HealingPotionBlue2:2", 3}, Case{"HealingPotionBlueSpell:2", 5}}) {
        Board({std::string(blue.potion) + " Stone:9 Stone:9 Stone:9 Stone:9", kStones, kStones, kStones, kStones, kStones});
        data->SetCurrentCharacterHealth(10);
        data->SetCharacterCurrentEffect(ItemCurrentEffect::NoEffect);
        // Starts at 9, unlike either expected result, so the tap must replace the value: adding to
        // it or keeping the larger one would fail.
        data->numberOfTurnsThatBluePotionShouldWork = 9;
        TapAt(0, 5);
        // 10 + 2: the potion also heals at once, besides starting the effect.
        EXPECT_EQ(data->CurrentCharacterHealth(), 12) << blue.potion;
        EXPECT_EQ(data->CharacterCurrentEffect(), ItemCurrentEffect::HealingOverTime) << blue.potion;
        EXPECT_EQ(data->numberOfTurnsThatBluePotionShouldWork, blue.turns) << blue.potion;
        Frames(1);
    }
}

TEST_F(Consumables, PlainPotionsLeaveTheCharactersEffectAlone) {
    Board({"HealingPotion:2 HealingPotionBig:2 VampireHealing:2 Stone:9 Stone:9", kStones, kStones, kStones, kStones, kStones});
    data->SetCurrentCharacterHealth(10);
    // Poison is set beforehand so that a potion which cleared or replaced the effect would be
    // noticed.
    data->SetCharacterCurrentEffect(ItemCurrentEffect::ItemIsPoisoned);
    // Three potions of 2 take the health from 10 to 16, well below the maximum, so no limit hides
    // a missing one.
    for (int column = 0; column < 3; ++column) TapAt(column, 5);
    EXPECT_EQ(data->CurrentCharacterHealth(), 16);
    EXPECT_EQ(data->CharacterCurrentEffect(), ItemCurrentEffect::ItemIsPoisoned);
}

TEST_F(Consumables, TheBlueSpellPotionRemovesTheClosedTilesBesideItWithoutOpeningThem) {
    // The first potion stands at 1,3 between two closed tiles, the second in the corner at 0,0
    // with a closed tile to its right and another above.
    Board({kStones, kStones, ". HealingPotionBlueSpell:1 . Stone:9 Stone:9", kStones, ". . . . .", "HealingPotionBlueSpell:1 . . . ."});
    Log::Clear();
    TapAt(1, 3);
    // A null object means the tile was removed; an opened one would have left an item here.
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 3), nullptr);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(2, 3), nullptr);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 3), nullptr);
    EXPECT_TRUE(IsClosed(1, 1)) << "only left and right";
    EXPECT_TRUE(IsClosed(3, 1));
    // At the board's edge only the side on the board is cleared.
    TapAt(0, 0);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 0), nullptr);
    EXPECT_TRUE(IsClosed(2, 0));
    // This tile is directly above the corner potion, so it shows that the clearing does not work
    // vertically.
    EXPECT_TRUE(IsClosed(0, 1));
    // Guards the corner case in particular: reaching for the missing column on the left must not
    // report an error.
    for (const std::string& line : Log::Lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST_F(Consumables, TheBlueSpellPotionLeavesOpenNeighbours) {
    // Same layout with open items on both sides, which must keep their numbers of 2 and 3.
    Board({kStones, kStones, "Coin:2 HealingPotionBlueSpell:1 Sword1:3 Stone:9 Stone:9", kStones, kStones, kStones});
    TapAt(1, 3);
    EXPECT_EQ(HealthAt(0, 3), 2);
    EXPECT_EQ(HealthAt(2, 3), 3);
}

// A huge potion (potions grow when merged) heals to the maximum instead of wrapping.
TEST_F(Consumables, AHugePotionHealsToTheMaximum) {
    Board({"HealingPotionBig:1 Stone:9 Stone:9 Stone:9 Stone:9", kStones, kStones, kStones, kStones, kStones});
    // Adding this to 10 would overflow a 32-bit int. The expected 30 is the character's maximum
    // health on this board.
    data->GetItemAtThisCoordinate(0, 5)->SetHealth(std::numeric_limits<int32_t>::max());
    data->SetCurrentCharacterHealth(10);
    TapAt(0, 5);
    EXPECT_EQ(data->CurrentCharacterHealth(), 30);
}

TEST_F(Consumables, CoinsAndRubiesPayTheirNumberWhenTapped) {
    Board({"Coin:3 Ruby:4 RubyBig:6 Coin:1 Stone:9", kStones, kStones, kStones, kStones, kStones});
    // The running total is 5 + 3 = 8, then 8 + 4 = 12, then 12 + 6 = 18.
    data->SetGameScore(5);
    TapAt(0, 5);
    EXPECT_EQ(data->GameScore(), 8);
    TapAt(1, 5);
    EXPECT_EQ(data->GameScore(), 12);
    TapAt(2, 5);
    EXPECT_EQ(data->GameScore(), 18);
    for (int column = 0; column < 3; ++column) EXPECT_EQ(data->GetItemObjectAtThisCoordinate(column, 5), nullptr);
}

TEST_F(Consumables, CoinsShowTheirFigureButNoBurst) {
    Board({"Coin:3 Ruby:4 HealingPotion:1 Stone:9 Stone:9", kStones, kStones, kStones, kStones, kStones});
    Log::Clear();
    // Coin and ruby have to be tapped before the potion, because the search covers everything
    // logged since the clear and the potion's burst would spoil the first check.
    TapAt(0, 5);
    TapAt(1, 5);
    EXPECT_FALSE(Log::Contains("showing color explosion"));
    TapAt(2, 5);
    EXPECT_TRUE(Log::Contains("showing color explosion")) << "a potion bursts";
}

TEST_F(Consumables, CoinsDestroyedByDamagePayNothing) {
    Board({"Coin:3 Ruby:4 Stone:9 Stone:9 Stone:9", kStones, kStones, kStones, kStones, kStones});
    data->SetGameScore(5);
    // Damage equal to the coin's 3 is enough to destroy it; the ruby of 4 then takes more than it
    // has, from another damage type.
    data->GetItemAtThisCoordinate(0, 5)->GetThisMuchDamage(3, {0, 1}, DamageType::Explosion);
    data->GetItemAtThisCoordinate(1, 5)->GetThisMuchDamage(9, {0, 1}, DamageType::Sword);
    EXPECT_EQ(data->GameScore(), 5);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 5), nullptr);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 5), nullptr);
}

// Rubies merged into one another can outgrow what the score holds; it stops at the largest int.
TEST_F(Consumables, TheScoreStopsAtTheLargestIntInsteadOfWrapping) {
    Board({"Ruby:4 Stone:9 Stone:9 Stone:9 Stone:9", kStones, kStones, kStones, kStones, kStones});
    // One below the largest int, so with a score of 10 the plain sum would pass the limit by 9.
    data->GetItemAtThisCoordinate(0, 5)->SetHealth(std::numeric_limits<int32_t>::max() - 1);
    data->SetGameScore(10);
    TapAt(0, 5);
    EXPECT_EQ(data->GameScore(), std::numeric_limits<int32_t>::max());
}
}  // namespace
