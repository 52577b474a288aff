/*
 * Checks what status effects, character abilities, chain lightning and the danger colour do to a
 * small board and to the character's health. Each test lays out a board as text, calls one rule on
 * the state machine directly instead of playing a merge, then reads the result back from the
 * shared battle data. The last string of a board is row 0 and columns count from the left, so
 * coordinates run upwards from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoardFixture.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"

namespace {
struct TurnEffects : BoardRules {
    void SetUp() override {
        // The base set-up has to come first, because the next line already works on the battle
        // data.
        BoardRules::SetUp();
        data->SetCurrentCharacterHealth(10);
    }
};

TEST_F(TurnEffects, HealingOverTimeWithDurationThreeHealsFourTimes) {
    data->numberOfTurnsThatBluePotionShouldWork = 3;
    data->SetCharacterCurrentEffect(ItemCurrentEffect::HealingOverTime);
    // Six calls are more than the effect lasts: four of them heal 1 each, 10 to 14, and the
    // remaining two must change nothing.
    for (int merge = 0; merge < 6; ++merge) machine->ExecuteCharacterStatusEffect();
    EXPECT_EQ(data->CurrentCharacterHealth(), 14);
    EXPECT_EQ(data->CharacterCurrentEffect(), ItemCurrentEffect::NoEffect);
    EXPECT_EQ(data->numberOfTimesCurrentStatusHasBeenApplied, 0);
}

TEST_F(TurnEffects, TheCatHitsEveryMonsterOfAHorizontalRunOnce) {
    // The zombie at (0, 0) belongs to both the row of four and the column of four, yet it must
    // drop only from 5 to 4.
    Board({". . . . .", ". . . . .", "Zombie1:5 . . . .", "Zombie1:5 . . . .", "Zombie1:5 . . . .",
           "Zombie1:5 Zombie1:5 Zombie1:5 Zombie1:5 Bones:1"});
    data->characterID = 2;
    machine->DealDamageToSeveralEnemiesInARowIfCharacterIsCat();
    for (int column = 0; column < 4; ++column) EXPECT_EQ(HealthAt(column, 0), 4) << column;
    for (int row = 1; row < 4; ++row) EXPECT_EQ(HealthAt(0, row), 5) << "a column does not count";
    // With another character the same call must leave the board alone, so the 4 from the first hit
    // stays.
    data->characterID = 0;
    machine->DealDamageToSeveralEnemiesInARowIfCharacterIsCat();
    EXPECT_EQ(HealthAt(1, 0), 4);
}

// The Mage's fire reaches each monster through its own answer to fire: trees and mushrooms catch
// fire, a fire element feeds on it, anything else just takes 1; the merge tile is spared.
TEST_F(TurnEffects, TheMageBurnsTheMergeRowButNotTheMergeTile) {
    Board({". . . . .", ". . . . .", ". . . . .", "Tree1:5 Zombie1:5 FireElement1:5 Bones:1 Mushroom1:5", ". . . . .",
           "Zombie1:5 . . . ."});
    data->characterID = 4;
    // Column 1, row 2 is the merge tile, so that zombie keeps its 5; the one at (0, 0) lies
    // outside the row and keeps its 5 too.
    machine->BurnEnemiesInASameRowAfterMergeIfItIsMage(1, 2);
    struct Expected {
        int column, row, health;
        ItemCurrentEffect effect;
    };
    for (const Expected& e : {Expected{0, 2, 4, ItemCurrentEffect::ItemIsBurning}, Expected{1, 2, 5, ItemCurrentEffect::NoEffect},
                              Expected{2, 2, 6, ItemCurrentEffect::NoEffect}, Expected{3, 2, 1, ItemCurrentEffect::NoEffect},
                              Expected{4, 2, 4, ItemCurrentEffect::ItemIsBurning}, Expected{0, 0, 5, ItemCurrentEffect::NoEffect}}) {
        Item* item = data->GetItemAtThisCoordinate(e.column, e.row);
        // Ends the test on an empty cell, before the pointer is dereferenced below.
        ASSERT_NE(item, nullptr) << e.column << ", " << e.row;
        EXPECT_EQ(item->Health(), e.health) << e.column << ", " << e.row;
        EXPECT_EQ(item->ThisTtemCurrentEffect(), e.effect) << e.column << ", " << e.row;
    }
    EXPECT_EQ(data->CurrentCharacterHealth(), 10) << "the fire costs the Mage nothing";
}

TEST_F(TurnEffects, TheWandererHitsOnlyMonstersThatFellAndFlagsAreClearedForEveryone) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", "Zombie1:5 Bones:1 . . .", "Zombie1:5 Zombie1:5 . . ."});
    data->GetItemAtThisCoordinate(0, 1)->thisItemFellDown = true;
    // The bones fell as well but are no target; they are here to show that their flag is cleared
    // too.
    data->GetItemAtThisCoordinate(1, 1)->thisItemFellDown = true;
    data->characterID = 1;
    machine->DealDamageToEnemiesThatFellAndClearFallData();
    EXPECT_EQ(HealthAt(0, 1), 4);
    EXPECT_EQ(HealthAt(0, 0), 5);
    EXPECT_FALSE(data->GetItemAtThisCoordinate(1, 1)->thisItemFellDown);
    EXPECT_FALSE(data->GetItemAtThisCoordinate(0, 1)->thisItemFellDown);
}

TEST_F(TurnEffects, AChainReachesTheDiagonalOfASquareOnItsSecondRing) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", "Zombie1:9 Zombie1:9 . . .", "Zombie1:9 Zombie1:9 . . ."});
    // The list holds the start of the chain and grows with each ring, so both calls must share it:
    // 1 entry, then 3, then 4.
    std::vector<ObjectRef> struck{ObjectRef(data->GetItemObjectAtThisCoordinate(0, 0))};
    machine->SpreadTheLightning(struck, 2);
    EXPECT_EQ(struck.size(), 3u);
    EXPECT_EQ(HealthAt(1, 0), 7);
    EXPECT_EQ(HealthAt(0, 1), 7);
    EXPECT_EQ(HealthAt(1, 1), 9);
    machine->SpreadTheLightning(struck, 2);
    EXPECT_EQ(struck.size(), 4u);
    EXPECT_EQ(HealthAt(1, 1), 7);
    EXPECT_EQ(HealthAt(0, 0), 9) << "the first monster is not struck by its own chain";
}

TEST_F(TurnEffects, DangerousMonstersShowTheWarningColour) {
    // The zombies sit on either side of the limit: health equal to the character's 10 is
    // dangerous, 9 is not. Bones stay calm even at 40.
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "Zombie1:10 Zombie1:9 Bones:40 . ."});
    data->SetCurrentCharacterHealth(10);
    machine->ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
    auto colour = [&](int column) { return data->GetItemAtThisCoordinate(column, 0)->namesHolder()->healthText->color; };
    const Color calm{0.8117647f, 0.7764706f, 0.72156864f, 1}, danger{0.9019608f, 0.28235295f, 0.18039216f, 1};
    EXPECT_EQ(colour(0), danger);
    EXPECT_EQ(colour(1), calm);
    EXPECT_EQ(colour(2), calm);
    board_cells::SetHeldWeapon("Sword1:0");
    // The colours are read from the text as last set, so the rule has to run again after each
    // weapon change.
    machine->ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
    EXPECT_EQ(colour(0), danger) << "a weapon of health 0 does not help";
    board_cells::SetHeldWeapon("Sword1:3");
    machine->ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem();
    EXPECT_EQ(colour(0), calm);
}
}  // namespace
