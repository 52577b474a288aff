// What some families do besides the strike: side hits, the fire column, lightning chains and
// strikes, opening a row and clearing closed tiles beside the monster.
#include <gtest/gtest.h>

#include "items/weapons/WeaponFixture.h"
#include "game/items/Monsters.h"
#include "game/items/UndiscoveredTile.h"

namespace {
using T = ItemType;
struct SpecialStrikes : WeaponFixture {};

// The strike can deal min(3, 5) = 3, and that amount lands three times: 4 - 3 = 1 on the left, 5 -
// 3 = 2 on the right and 5 - 3 = 2 on the target. The scythe spends its 3 on the target.
TEST_F(SpecialStrikes, AScytheHitsBothSidesFreeOfChargeWhateverStandsThere) {
    // Left a monster, right a sword lying on the board; a closed tile above is not in the way.
    Place(1, 2, "Zombie2:4");
    Place(2, 2, "Zombie2:5");
    Place(3, 2, "Sword1:5");
    Hold("Scythe1:3");
    StrikeWithTheHeldWeapon(2, 2);
    EXPECT_EQ(HealthAt(1, 2), 1);
    EXPECT_EQ(HealthAt(3, 2), 2) << "a weapon beside the target is worn down too";
    EXPECT_EQ(HealthAt(2, 2), 2);
    EXPECT_EQ(Held(), nullptr) << "only the target's strike costs the scythe";
    EXPECT_EQ(TypeAt(2, 3), T::UndiscoveredTile);
}

// The side hits carry min(scythe, target), not the scythe's full number. With a scythe of 3 and a
// target of 2, each side loses 2: the left goes from 5 to 3, and the right from 2 to 0 and leaves
// a coin. With 4 against 9, each side loses 4.
TEST_F(SpecialStrikes, SideHitsUseWhatTheScytheCanDealToTheTargetAndMayKill) {
    struct Case {
        int scythe, target, left, right;
        int leftAfter, rightAfter;  // 0: dead (its coin on the tile)
    };
    for (const Case& c : {Case{3, 2, 5, 2, 3, 0}, Case{4, 9, 4, 9, 0, 5}, Case{1, 1, 3, 3, 2, 2}}) {
        const std::string what = "scythe " + std::to_string(c.scythe) + " target " + std::to_string(c.target);
        ClosedBoard();
        Place(1, 4, "Zombie2:" + std::to_string(c.left));
        Place(2, 4, "Zombie2:" + std::to_string(c.target));
        Place(3, 4, "Zombie2:" + std::to_string(c.right));
        Hold("Scythe3:" + std::to_string(c.scythe));
        StrikeWithTheHeldWeapon(2, 4);
        // A killed monster is replaced by its coin, whose number says nothing about the damage, so
        // a death is checked by type.
        if (c.leftAfter == 0) {
            EXPECT_EQ(TypeAt(1, 4), T::Coin) << what;
        } else {
            EXPECT_EQ(HealthAt(1, 4), c.leftAfter) << what;
        }
        if (c.rightAfter == 0) {
            EXPECT_EQ(TypeAt(3, 4), T::Coin) << what;
        } else {
            EXPECT_EQ(HealthAt(3, 4), c.rightAfter) << what;
        }
        game.Frames(1);
    }
}

// The target is in column 0, so there is no tile on its left. The missing side must be skipped
// without stopping the hit on the right, where 9 - 2 = 7.
TEST_F(SpecialStrikes, AScytheAtTheBoardsEdgeHitsTheOneSideThereIs) {
    Place(0, 0, "Zombie2:9");
    Place(1, 0, "Zombie2:9");
    Hold("Scythe2:2");
    StrikeWithTheHeldWeapon(0, 0);
    EXPECT_EQ(HealthAt(0, 0), 7);
    EXPECT_EQ(HealthAt(1, 0), 7);
}

// Dragged sideways onto a monster, the scythe stands on one of the two side tiles itself.
TEST_F(SpecialStrikes, AScytheSwungFromBesideTheMonsterDoesNotCutItself) {
    // The scythe lies on the target's left tile, which is one of the two it would hit. It deals
    // min(3, 2) = 2, so 3 - 2 = 1 remains. Hitting itself as well would cost another 2 and use it
    // up.
    Place(1, 2, "Scythe1:3");
    Place(2, 2, "Zombie2:2");
    Place(3, 2, "Zombie2:5");
    SceneObject* scythe = At(1, 2);
    WeaponAt(1, 2)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(2, 2));
    EXPECT_EQ(TypeAt(2, 2), T::Coin) << "the target takes the full strike";
    EXPECT_EQ(HealthAt(3, 2), 3);
    EXPECT_EQ(At(1, 2), scythe);
    EXPECT_EQ(HealthAt(1, 2), 1) << "it pays for the target alone";
}

// One heal comes from the target alone: min(4, 9) = 4 takes the character from 10 to 14. The side
// hit on the right deals the same 4 but adds no healing.
TEST_F(SpecialStrikes, VampireScythesHealBeforeTheirSideHits) {
    data->SetCurrentCharacterHealth(10);
    Place(3, 1, "Zombie2:9");
    Place(4, 1, "Zombie2:9");
    Hold("ScytheVampireCharacter:4");
    StrikeWithTheHeldWeapon(3, 1);
    EXPECT_EQ(data->CurrentCharacterHealth(), 14);
    EXPECT_EQ(HealthAt(4, 1), 5);
    EXPECT_EQ(HealthAt(3, 1), 5);
}

// The wand deals min(3, 5) = 3 to the target and the same to the two tiles above. The monster of 2
// dies there and leaves a coin, yet the flame still goes on to the next tile, where 9 - 3 = 6.
// Monsters beside and below the target are there to show that the flame goes upwards alone.
TEST_F(SpecialStrikes, AFireWandBurnsTheTwoMonstersAboveAndPaysOnlyForTheTarget) {
    Place(2, 1, "Zombie2:5");
    Place(2, 2, "Zombie2:2");
    Place(2, 3, "Zombie2:9");
    Place(2, 4, "Zombie2:9");
    Place(1, 1, "Zombie2:9");
    Place(2, 0, "Zombie2:9");
    Hold("FireWand3:3");
    StrikeWithTheHeldWeapon(2, 1);
    EXPECT_EQ(HealthAt(2, 1), 2);
    EXPECT_EQ(TypeAt(2, 2), T::Coin);
    EXPECT_EQ(HealthAt(2, 3), 6);
    EXPECT_EQ(HealthAt(2, 4), 9) << "the flame reaches two tiles up, no more";
    EXPECT_EQ(HealthAt(1, 1), 9);
    EXPECT_EQ(HealthAt(2, 0), 9);
    EXPECT_EQ(Held(), nullptr);
}

// The bones take up one of the two tiles above without stopping the flame, so the monster behind
// them still loses min(5, 2) = 2. The wand pays those 2 once and keeps 5 - 2 = 3.
TEST_F(SpecialStrikes, TheFlameSkipsWhatIsNoMonsterAndAWandKeepsItsRest) {
    Place(3, 2, "Zombie2:2");
    Place(3, 3, "Bones:4");
    Place(3, 4, "Zombie2:9");
    Place(3, 1, "FireWand5:5");
    WeaponAt(3, 1)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(3, 2));
    EXPECT_EQ(TypeAt(3, 2), T::Coin);
    EXPECT_EQ(HealthAt(3, 3), 4);
    EXPECT_EQ(HealthAt(3, 4), 7);
    EXPECT_EQ(HealthAt(3, 1), 3);
}

// The monsters' own fire rules decide what a fire strike does and what it costs.
TEST_F(SpecialStrikes, FireStrikesFollowTheMonstersFireRules) {
    // The three targets share row 0 but stand in different columns. The flame runs upwards, so no
    // strike here reaches another's target.
    Place(0, 0, "FireElement2:5");
    Hold("FireWand1:3");
    StrikeWithTheHeldWeapon(0, 0);
    // Fire adds 1 to the element instead of taking 3, while the wand's cost is still worked out as
    // min(3, 5) = 3.
    EXPECT_EQ(HealthAt(0, 0), 6) << "a fire element feeds on fire";
    EXPECT_EQ(Held(), nullptr) << "and the wand still pays its whole strike";

    Place(1, 0, "FireElement2:2");
    Hold("FireWand1:3");
    StrikeWithTheHeldWeapon(1, 0);
    EXPECT_EQ(HealthAt(1, 0), 3);
    ASSERT_NE(Held(), nullptr);
    // The cost uses the element's number before it fed: min(3, 2) = 2, so 3 - 2 = 1 is left.
    EXPECT_EQ(Held()->Health(), 1) << "it pays the element's health when that is lower";

    Place(4, 0, "Tree2:4");
    Hold("FireWand1:2");
    StrikeWithTheHeldWeapon(4, 0);
    EXPECT_EQ(HealthAt(4, 0), 2);
    // A tree takes the ordinary damage, 4 - 2 = 2, and is also left burning.
    EXPECT_EQ(ItemAt(4, 0)->ThisTtemCurrentEffect(), ItemCurrentEffect::ItemIsBurning);
}

// Each monster reached loses min(3, 9) = 3 once, even (1, 1), which touches two others already
// reached. Steps to the side and upwards are enough to get to each of them: (1, 1) through either
// neighbour of the target, then (2, 1), then (2, 2). The monster at (4, 1) touches none of them,
// since the bones lie between.
TEST_F(SpecialStrikes, ALightningWhipChainsThroughTouchingMonstersAndReachesTheDiagonalOnTheSecondRing) {
    // A 2 x 2 block of monsters with the target at the bottom left, then a tail to the right
    // that is cut off by bones, and a monster only diagonally next to the block.
    Place(0, 0, "Zombie2:9");
    Place(1, 0, "Zombie2:9");
    Place(0, 1, "Zombie2:9");
    Place(1, 1, "Zombie2:9");
    Place(2, 1, "Zombie2:9");
    Place(3, 1, "Bones:1");
    Place(4, 1, "Zombie2:9");
    Place(2, 2, "Zombie2:9");
    Hold("WhipLightning:3");
    StrikeWithTheHeldWeapon(0, 0);
    // The target would stand at 3 if the chain came back to it.
    EXPECT_EQ(HealthAt(0, 0), 6) << "the target gets the ordinary strike only";
    for (auto [column, row] : {std::pair{1, 0}, {0, 1}, {1, 1}, {2, 1}})
        EXPECT_EQ(HealthAt(column, row), 6) << column << ", " << row;
    EXPECT_EQ(HealthAt(4, 1), 9) << "the chain runs through monsters only";
    EXPECT_EQ(HealthAt(2, 2), 6) << "it goes on from every monster it reached";
    EXPECT_EQ(HealthAt(3, 1), 1);
    EXPECT_EQ(Held(), nullptr) << "the strike of 3 on a monster of 9 uses the whip up; the chain is free";
    // The whip pushes up a surviving target.
    SceneObject* target = At(0, 0);
    SceneObject* above = At(0, 1);
    machine->SwapPendingItemsIfThereAreAny();
    EXPECT_EQ(At(0, 1), target);
    EXPECT_EQ(At(0, 0), above);
}

// The monsters form a corner: along row 5 to column 4, then down to row 0. From the target at (0,
// 5) the far end is 4 + 5 = 9 steps away, so the chain must go on from ring to ring.
TEST_F(SpecialStrikes, AChainRunsTheWholeLengthOfALineOfMonsters) {
    for (int column = 0; column < 5; ++column) Place(column, 5, "Zombie2:9");
    for (int row = 0; row < 5; ++row) Place(4, row, "Zombie2:9");
    Place(0, 4, "FireWandLightning:2");
    // The wand strikes upwards from (0, 4). The target is in the top row, so there is nothing
    // above for the flame, and the damage to the others comes from the chain.
    WeaponAt(0, 4)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(0, 5));
    EXPECT_EQ(HealthAt(0, 5), 7);
    for (int column = 1; column < 5; ++column) EXPECT_EQ(HealthAt(column, 5), 7) << column;
    for (int row = 0; row < 5; ++row) EXPECT_EQ(HealthAt(4, row), 7) << "nine tiles away is still within ten rings: " << row;
    EXPECT_EQ(At(0, 4), nullptr);
}

// The whip holds 5 but the target has just 2, so the chain carries 2: 9 - 2 = 7. The whip pays 2
// and keeps 3, and the target's death does not stop the chain.
TEST_F(SpecialStrikes, TheChainCarriesWhatTheStrikeCanDealToTheTarget) {
    Place(2, 2, "Zombie2:2");
    Place(2, 3, "Zombie2:9");
    Place(2, 1, "WhipLightning:5");
    WeaponAt(2, 1)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(2, 2));
    EXPECT_EQ(TypeAt(2, 2), T::Coin);
    EXPECT_EQ(HealthAt(2, 3), 7);
    EXPECT_EQ(HealthAt(2, 1), 3);
}

// Lightning spells replace the strike; two of them double their attack against their favourites.
TEST_F(SpecialStrikes, LightningIsDoubledOnlyAgainstItsFavouriteClass) {
    struct Case {
        T spell;
        T target;
        int targetAfter;  // from 10, the spell holding 3
        int spellLost;    // what the spell pays (3 or more: used up)
        int neighbourAfter;  // a zombie of 20 next to the target
    };
    // Skeleton16 gets the plain 3 from the skeleton spell, so it is outside that spell's
    // favourites despite its type name. Each favourite is also struck by the other doubling spell,
    // which must not double.
    const Case cases[] = {
        {T::LighntingSpellSkeletons, T::Skeleton5, 4, 6, 14},      {T::LighntingSpellSkeletons, T::SkeletonCommon, 4, 6, 14},
        {T::LighntingSpellSkeletons, T::Skeleton16, 7, 3, 17},     {T::LighntingSpellSkeletons, T::Mushroom2, 7, 3, 17},
        {T::LightningSpellMushroom, T::Mushroom2, 4, 6, 14},       {T::LightningSpellMushroom, T::Mushroom19, 4, 6, 14},
        {T::LightningSpellMushroom, T::Skeleton5, 7, 3, 17},       {T::LightningSpell1, T::Skeleton5, 7, 3, 17},
        {T::LightningSpell4, T::Mushroom2, 7, 3, 17},              {T::CharacterLightning, T::Zombie2, 7, 3, 17},
    };
    for (const Case& c : cases) {
        const std::string what = ToString(c.spell) + " against " + ToString(c.target);
        ClosedBoard();
        Place(2, 2, ToString(c.target) + ":10");
        Place(3, 2, "Zombie2:20");
        Hold(ToString(c.spell) + ":3");
        StrikeWithTheHeldWeapon(2, 2);
        // The target's type decides the doubling, and the zombie next to it gets the doubled
        // amount too, though it is no favourite itself.
        EXPECT_EQ(HealthAt(2, 2), c.targetAfter) << what;
        EXPECT_EQ(Held(), nullptr) << what << ": a spell of 3 pays at least 3 here";
        EXPECT_EQ(HealthAt(3, 2), c.neighbourAfter) << what << ": the chain carries the spell's attack value";
        game.Frames(1);
    }
}

// The spell deals min(4, 2) = 2 and keeps 2. The chain still starts from the tile where the target
// died: it passes to (3, 2) and from there to (3, 3), each losing 2.
TEST_F(SpecialStrikes, ALightningSpellKeepsWhatItDidNotSpendAndChainsFromAKilledTarget) {
    Place(2, 2, "Zombie2:2");
    Place(3, 2, "Zombie2:9");
    Place(3, 3, "Zombie2:9");
    Place(2, 1, "LightningSpell2:4");
    WeaponAt(2, 1)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(2, 2));
    EXPECT_EQ(TypeAt(2, 2), T::Coin);
    EXPECT_EQ(HealthAt(3, 2), 7);
    EXPECT_EQ(HealthAt(3, 3), 7);
    EXPECT_EQ(HealthAt(2, 1), 2);
}

// The row is opened during the strike, whereas the knock to the left waits for the swap step. The
// bones at (4, 3) were open already and must stay as they are.
TEST_F(SpecialStrikes, TheDiscoveryClubOpensEveryClosedTileOfTheMonstersRowThenKnocksItLeft) {
    Place(2, 3, "Zombie2:9");
    Place(4, 3, "Bones:2");
    Hold("ClubDiscoverySpell:2");
    StrikeWithTheHeldWeapon(2, 3);
    for (int column : {0, 1, 3}) {
        // The tile has to hold something before its type is read: opening replaces the closed
        // tile, it does not empty it.
        ASSERT_NE(ItemAt(column, 3), nullptr) << column;
        EXPECT_NE(TypeAt(column, 3), T::UndiscoveredTile) << column;
    }
    EXPECT_EQ(TypeAt(4, 3), T::Bones);
    for (int row : {2, 4}) EXPECT_EQ(TypeAt(2, row), T::UndiscoveredTile) << "other rows stay closed";
    EXPECT_EQ(HealthAt(2, 3), 7);
    SceneObject* monster = At(2, 3);
    // Read after the strike, because what stands at (1, 3) now is the opened item and no longer
    // the closed tile. It is this item that changes places with the monster.
    SceneObject* opened = At(1, 3);
    machine->SwapPendingItemsIfThereAreAny();
    EXPECT_EQ(At(1, 3), monster);
    EXPECT_EQ(At(2, 3), opened) << "the partner is what opened on the left";
}

// The clearing reaches left and right of the struck monster and not above or below it. In the
// first strike both sides are closed and both go; in the second the right side holds bones, which
// stay.
TEST_F(SpecialStrikes, TheWandererHammerAndTheCharacterWhipClearClosedTilesBesideTheMonster) {
    for (T weapon : {T::StoneHammerWanderer, T::WhipCharacter}) {
        const std::string what = ToString(weapon);
        ClosedBoard();
        Place(2, 2, "Zombie2:9");
        Place(3, 3, "Zombie2:9");
        Place(4, 3, "Bones:1");
        Hold(what + ":2");
        StrikeWithTheHeldWeapon(2, 2);
        EXPECT_EQ(At(1, 2), nullptr) << what << ": removed, not opened";
        EXPECT_EQ(At(3, 2), nullptr) << what;
        EXPECT_EQ(TypeAt(2, 1), T::UndiscoveredTile) << what;
        EXPECT_EQ(TypeAt(2, 3), T::UndiscoveredTile) << what;
        EXPECT_EQ(HealthAt(2, 2), 7) << what;

        // The first weapon spent its 2 on the monster of 9, so a fresh one is needed. The swap
        // step is not run in between, so a push queued by the whip has not moved anything yet.
        Hold(what + ":2");
        StrikeWithTheHeldWeapon(3, 3);
        EXPECT_EQ(At(2, 3), nullptr) << what;
        EXPECT_EQ(TypeAt(4, 3), T::Bones) << what << ": only closed tiles are cleared";
        game.Frames(1);
    }
}
}  // namespace
