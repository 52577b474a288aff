// The plain strike of every family, knock-backs, queued row and column moves, healing, poison,
// throws and the strike's refusals.
#include <gtest/gtest.h>

#include "items/weapons/WeaponFixture.h"
#include "game/battle/Character.h"
#include "game/items/Monsters.h"

namespace {
using T = ItemType;
struct Strikes : WeaponFixture {};

// The monster stands at (2, 2); a board weapon lies above it at (2, 3) and strikes downwards.
TEST_F(Strikes, EveryFamilyDealsAtMostItsNumberAndLosesWhatWasDealt) {
    struct Case {
        T weapon;
        int weaponHealth;
        int monsterHealth;
        int monsterAfter;  // 0: dead, its coin on the tile
        int weaponAfter;   // 0: used up
    };
    // Families with side hits, flames or chains are in the list too. The other tiles are closed,
    // so those extras find no second monster and do not disturb the numbers.
    const T families[] = {T::Sword1,      T::Club1,           T::StoneHammer1, T::Hook1,         T::Whip1,
                          T::Lasso1,      T::Scythe1,         T::FireWand1,    T::WhipLightning, T::FireWandLightning,
                          T::LightningSpell1, T::CharacterLightning, T::Sword16, T::WoodenClub3,  T::Hook8};
    // Null merely fills the weapon field, which the loop overwrites with each family. That is why
    // the loop takes its case by value.
    const Case shapes[] = {{T::Null, 3, 5, 2, 0}, {T::Null, 3, 2, 0, 1}, {T::Null, 3, 3, 0, 0}, {T::Null, 1, 1, 0, 0}, {T::Null, 5, 9, 4, 0}};
    for (bool held : {true, false})
        for (T family : families)
            for (Case c : shapes) {
                c.weapon = family;
                const std::string what = ToString(c.weapon) + ":" + std::to_string(c.weaponHealth) + " against " +
                                         std::to_string(c.monsterHealth) + (held ? " in hand" : " on the board");
                ClosedBoard();
                Place(2, 2, "Zombie2:" + std::to_string(c.monsterHealth));
                std::string weaponCell = ToString(c.weapon) + ":" + std::to_string(c.weaponHealth);
                WeaponItem* weapon = nullptr;
                if (held) {
                    weapon = Hold(weaponCell);
                } else {
                    // The previous round may have left a weapon in the hand, so it is emptied
                    // before the board weapon is used.
                    board_cells::SetHeldWeapon("none");
                    Place(2, 3, weaponCell);
                    weapon = WeaponAt(2, 3);
                }
                ASSERT_NE(weapon, nullptr) << what;
                // Noted before the strike, so that afterwards the tile can be checked for the very
                // same object and not just for an equal weapon.
                SceneObject* weaponObject = weapon->gameObject();
                weapon->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(2, 2));

                // A dead monster's tile holds its coin, so the type is checked there and the
                // number just for survivors.
                if (c.monsterAfter == 0)
                    EXPECT_EQ(TypeAt(2, 2), T::Coin) << what;
                else
                    EXPECT_EQ(HealthAt(2, 2), c.monsterAfter) << what;
                if (held) {
                    EXPECT_EQ(Held() != nullptr, c.weaponAfter > 0) << what;
                    if (c.weaponAfter > 0) {
                        EXPECT_EQ(Held()->Health(), c.weaponAfter) << what;
                    }
                } else if (c.weaponAfter > 0) {
                    EXPECT_EQ(At(2, 3), weaponObject) << what << ": the weapon keeps its tile";
                    EXPECT_EQ(HealthAt(2, 3), c.weaponAfter) << what;
                } else {
                    EXPECT_EQ(At(2, 3), nullptr) << what << ": a used-up weapon leaves an empty tile";
                }
                // Gives objects marked for destruction a frame to go before the next board is
                // laid.
                game.Frames(1);
            }
}

// The sword spends min(3, 5) = 3 and reaches 0. The hand lets go of it at once while the object is
// still waiting to be destroyed, and it must not slip back onto the board list on the way.
TEST_F(Strikes, AHeldSwordBreakingOnAStrongerMonsterVanishesWithoutABurst) {
    Place(1, 1, "Zombie2:5");
    WeaponItem* sword = Hold("Sword1:3");
    SceneObject* swordObject = sword->gameObject();
    Log::Clear();
    StrikeWithTheHeldWeapon(1, 1);
    EXPECT_EQ(HealthAt(1, 1), 2);
    EXPECT_EQ(data->CharacterWeaponObject(), nullptr);
    EXPECT_TRUE(swordObject->IsDestroyPending());
    EXPECT_FALSE(Log::Contains("showing color explosion")) << "a weapon in the hand breaks without a burst";
    EXPECT_FALSE(OnTheBoardList(swordObject));
    EXPECT_EQ(data->CurrentCharacterHealth(), 30) << "a weapon strike costs the character nothing";
}

// The same numbers as in the hand, 3 against 5, but a weapon lying on the board does show a burst,
// exactly once, and its tile is empty as soon as the strike returns.
TEST_F(Strikes, ABoardWeaponUsedUpBurstsAndLeavesItsTile) {
    Place(1, 1, "Zombie2:5");
    Place(0, 1, "Sword1:3");
    Log::Clear();
    WeaponAt(0, 1)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(1, 1));
    EXPECT_EQ(HealthAt(1, 1), 2);
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(CountLogLines("showing color explosion"), 1);
}

// The sword deals 2 of its 3 and keeps 1. Neither its tile nor its place in the board list
// changes, and the coin appears on the monster's tile.
TEST_F(Strikes, ABoardSwordKeepsWhatItDidNotSpendAndStaysOnItsTile) {
    Place(3, 0, "Sword1:3");
    Place(3, 1, "Skeleton4:2");
    SceneObject* sword = At(3, 0);
    WeaponAt(3, 0)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(3, 1));
    EXPECT_EQ(TypeAt(3, 1), T::Coin);
    EXPECT_EQ(At(3, 0), sword);
    EXPECT_EQ(HealthAt(3, 0), 1);
    EXPECT_TRUE(OnTheBoardList(sword));
    EXPECT_EQ(data->CharacterWeaponObject(), nullptr) << "a board weapon never reaches the hand by striking";
}

// Goes in through the character instead of the weapon. With a usable weapon held, the attack is
// passed on to it: 6 - 4 = 2 for the monster, the sword is used up and the character's 30 is
// untouched.
TEST_F(Strikes, TheCharacterStrikesWithItsUsableHeldWeapon) {
    Place(2, 4, "Zombie2:6");
    Hold("Sword1:4");
    Character::Instance()->AttackThisEnemyItemObject(At(2, 4));
    EXPECT_EQ(HealthAt(2, 4), 2);
    EXPECT_EQ(data->CharacterWeaponObject(), nullptr);
    EXPECT_EQ(data->CurrentCharacterHealth(), 30);
}

// The held weapon strikes the monster; a monster that lives is knocked back by the swap step onto
// its neighbour's tile, and a knock that finds no neighbour does nothing.
TEST_F(Strikes, KnockBacksMoveOnlyASurvivingMonsterThatHasANeighbourThatWay) {
    struct Case {
        T weapon;
        int weaponHealth;
        int column, row, monsterHealth;
        int partnerColumn, partnerRow;  // -1: the monster stays where it is
    };
    const Case cases[] = {
        {T::Club1, 2, 2, 2, 5, 1, 2},         {T::Club1, 2, 0, 2, 5, -1, -1},       {T::Club1, 3, 2, 2, 3, -1, -1},
        {T::Club1, 3, 2, 2, 2, -1, -1},       {T::Club5, 2, 3, 4, 5, 2, 4},         {T::ClubVampireCharacter, 1, 1, 0, 4, 0, 0},
        {T::WoodenClub9, 2, 4, 5, 9, 3, 5},   {T::Hook1, 2, 2, 2, 5, 2, 1},         {T::Hook1, 2, 2, 0, 5, -1, -1},
        {T::Hook12, 1, 4, 3, 2, 4, 2},        {T::Hook1, 4, 2, 2, 4, -1, -1},       {T::Whip1, 2, 2, 2, 5, 2, 3},
        {T::Whip1, 2, 2, 5, 5, -1, -1},       {T::Whip12, 2, 0, 0, 3, 0, 1},        {T::WhipCharacter, 2, 1, 3, 3, 1, 4},
        {T::WhipLightning, 2, 2, 1, 5, 2, 2}, {T::Whip1, 5, 2, 2, 2, -1, -1},       {T::Lasso1, 2, 2, 3, 5, 2, 0},
        {T::Lasso2, 2, 4, 5, 5, 4, 0},        {T::Lasso1, 2, 2, 0, 5, -1, -1},      {T::Lasso1, 2, 2, 3, 2, -1, -1},
        {T::Sword1, 2, 2, 2, 5, -1, -1},      {T::StoneHammer1, 2, 2, 2, 5, -1, -1},
    };
    for (const Case& c : cases) {
        const std::string what = ToString(c.weapon) + ":" + std::to_string(c.weaponHealth) + " against " + std::to_string(c.monsterHealth) +
                                 " at (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ")";
        ClosedBoard();
        Place(c.column, c.row, "Zombie2:" + std::to_string(c.monsterHealth));
        SceneObject* monster = At(c.column, c.row);
        // Noted before the strike. A closed tile is a full neighbour here, so the monster can
        // change places with it.
        SceneObject* partner = c.partnerColumn >= 0 ? At(c.partnerColumn, c.partnerRow) : nullptr;
        Hold(ToString(c.weapon) + ":" + std::to_string(c.weaponHealth));
        StrikeWithTheHeldWeapon(c.column, c.row);
        // Knock-backs go into the list of swaps, not into the single row or column move, which
        // must stay unset.
        EXPECT_FALSE(data->rowOrColumnPendingData.has_value()) << what;
        machine->SwapPendingItemsIfThereAreAny();
        // The step has to empty its list, or the same swap would be carried out again the next
        // time.
        EXPECT_TRUE(data->listOfItemsSwapPendingData.empty()) << what;
        if (c.partnerColumn < 0) {
            // With a monster as weak as the weapon or weaker, the strike kills it and its object
            // no longer stands there, so the place is checked just for survivors.
            if (c.monsterHealth > c.weaponHealth) {
                EXPECT_EQ(At(c.column, c.row), monster) << what;
            }
        } else {
            EXPECT_EQ(At(c.partnerColumn, c.partnerRow), monster) << what;
            // The move is an exchange: the neighbour ends up on the tile the monster left, so no
            // gap appears.
            EXPECT_EQ(At(c.column, c.row), partner) << what;
        }
        game.Frames(1);
    }
}

// The lasso swaps the monster with the item at the bottom, three tiles away. The monster takes its
// reduced number along: 5 - 2 = 3.
TEST_F(Strikes, AQueuedKnockBackIsCarriedOutByTheSwapStep) {
    Place(2, 3, "Zombie2:5");
    Place(2, 0, "Bones:1");
    SceneObject* monster = At(2, 3);
    SceneObject* bones = At(2, 0);
    Hold("Lasso1:2");
    StrikeWithTheHeldWeapon(2, 3);
    machine->SwapPendingItemsIfThereAreAny();
    EXPECT_EQ(At(2, 0), monster);
    EXPECT_EQ(At(2, 3), bones);
    EXPECT_EQ(HealthAt(2, 0), 3);
}

// The cat sword queues an upward move and the cat scythe one to the right, both at the struck
// monster's tile. A monster of 1 dies from the strike of 2, and the move must still be queued, so
// it cannot depend on the monster living on.
TEST_F(Strikes, CatWeaponsQueueTheMonstersColumnOrRowEvenWhenItDies) {
    struct Case {
        T weapon;
        int monsterHealth;
        Direction direction;
    };
    for (const Case& c : {Case{T::SwordCat, 9, Direction::UP}, Case{T::SwordCat, 1, Direction::UP}, Case{T::ScytheCat, 9, Direction::RIGHT},
                          Case{T::ScytheCat, 1, Direction::RIGHT}}) {
        const std::string what = ToString(c.weapon) + " against " + std::to_string(c.monsterHealth);
        ClosedBoard();
        Place(3, 1, "Zombie2:" + std::to_string(c.monsterHealth));
        Hold(ToString(c.weapon) + ":2");
        StrikeWithTheHeldWeapon(3, 1);
        ASSERT_TRUE(data->rowOrColumnPendingData.has_value()) << what;
        EXPECT_EQ(data->rowOrColumnPendingData->column, 3) << what;
        EXPECT_EQ(data->rowOrColumnPendingData->row, 1) << what;
        EXPECT_EQ(data->rowOrColumnPendingData->moveDirection, c.direction) << what;
        EXPECT_TRUE(data->listOfItemsSwapPendingData.empty()) << what;
        game.Frames(1);
    }
}

// There is one slot for a row or column move, not a queue. After both strikes it holds the
// scythe's move at (4, 3), and the sword's at (1, 1) is lost.
TEST_F(Strikes, ANewerRowOrColumnMoveReplacesTheOlderOne) {
    Place(1, 1, "Zombie2:9");
    Place(4, 3, "Zombie2:9");
    Place(1, 0, "SwordCat:2");
    Place(3, 3, "ScytheCat:2");
    WeaponAt(1, 0)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(1, 1));
    WeaponAt(3, 3)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(4, 3));
    ASSERT_TRUE(data->rowOrColumnPendingData.has_value());
    EXPECT_EQ(data->rowOrColumnPendingData->column, 4);
    EXPECT_EQ(data->rowOrColumnPendingData->row, 3);
    EXPECT_EQ(data->rowOrColumnPendingData->moveDirection, Direction::RIGHT);
}

// Heal half is max(1, M / 2), heal full max(1, M), with M = min(monster, weapon) before the strike.
TEST_F(Strikes, VampireWeaponsHealTheCharacterByWhatTheStrikeCanDeal) {
    struct Case {
        T weapon;
        int weaponHealth;
        int monsterHealth;
        int healthBefore;
        int healthAfter;
    };
    // Half is an integer division: 5 against 3 gives M = 3 and heals 1, while 1 against 1 gives 0
    // and is raised to 1. Healing stops at 30, so 5 added to 28 ends at 30. The plain sword and
    // club at the end heal nothing.
    const Case cases[] = {
        {T::Sword6, 1, 1, 20, 21},      {T::Sword7, 1, 9, 20, 21},       {T::Sword6, 5, 3, 20, 21},      {T::Sword6, 5, 9, 20, 22},
        {T::Sword6, 9, 9, 20, 24},      {T::SwordVampireCharacter, 3, 5, 20, 23},                         {T::SwordVampireCharacter, 1, 1, 20, 21},
        {T::Club5, 4, 9, 20, 22},       {T::WoodenClub14, 3, 2, 20, 21}, {T::ClubVampireCharacter, 4, 2, 20, 22},
        {T::StoneHammer6, 6, 9, 20, 23}, {T::StoneHammerVampireCharacter, 5, 9, 20, 25},
        {T::Hook11, 4, 9, 20, 22},      {T::Whip11, 6, 9, 20, 23},       {T::Scythe7, 4, 9, 20, 22},     {T::ScytheVampireCharacter, 4, 9, 20, 24},
        {T::SwordVampireCharacter, 5, 9, 28, 30},                        {T::Sword1, 5, 9, 20, 20},      {T::Club1, 5, 9, 20, 20},
    };
    for (const Case& c : cases) {
        const std::string what = ToString(c.weapon) + ":" + std::to_string(c.weaponHealth) + " against " + std::to_string(c.monsterHealth);
        ClosedBoard();
        // Healing would add up over the cases, so each one starts from its own health.
        data->SetCurrentCharacterHealth(c.healthBefore);
        Place(2, 2, "Zombie2:" + std::to_string(c.monsterHealth));
        Hold(ToString(c.weapon) + ":" + std::to_string(c.weaponHealth));
        StrikeWithTheHeldWeapon(2, 2);
        EXPECT_EQ(data->CurrentCharacterHealth(), c.healthAfter) << what;
        game.Frames(1);
    }
}

// The strike deals its ordinary 3, and the poison comes on top as an effect with its sprite shown.
// It has taken nothing more from the monster by the time the strike returns.
TEST_F(Strikes, APoisonedSwordPoisonsTheMonsterItStrikes) {
    Place(2, 2, "Zombie2:9");
    Hold("Sword14:3");
    StrikeWithTheHeldWeapon(2, 2);
    EXPECT_EQ(HealthAt(2, 2), 6);
    EXPECT_EQ(ItemAt(2, 2)->ThisTtemCurrentEffect(), ItemCurrentEffect::ItemIsPoisoned);
    EXPECT_TRUE(ItemAt(2, 2)->namesHolder()->poisonEffectSpriteObject->activeSelf());
}

// Bottles are thrown: always used up, whether held or lying on the board.
TEST_F(Strikes, ThrownBottlesAreAlwaysUsedUp) {
    struct Case {
        T bottle;
        int bottleHealth;
        int monsterHealth;
        int monsterAfter;  // 0: dead
        bool poisoned;
    };
    const Case cases[] = {
        {T::PoisonBottleSmall, 2, 5, 3, true}, {T::PoisonBottleSmall, 7, 5, 0, true}, {T::PoisonBottleSmall, 3, 3, 0, true},
        {T::PoisonBottleBig, 2, 9, 1, false},  {T::PoisonBottleBig, 20, 9, 1, false}, {T::PoisonBottleBig, 1, 2, 1, false},
        {T::PoisonBottleBig, 3, 1, 0, false},
    };
    for (bool held : {true, false})
        for (const Case& c : cases) {
            const std::string what = ToString(c.bottle) + ":" + std::to_string(c.bottleHealth) + " against " +
                                     std::to_string(c.monsterHealth) + (held ? " in hand" : " on the board");
            ClosedBoard();
            // With the hand emptied first, the later check that nothing is held also shows that a
            // bottle thrown from the board never passed into the hand.
            board_cells::SetHeldWeapon("none");
            Place(1, 3, "Zombie2:" + std::to_string(c.monsterHealth));
            const std::string bottleCell = ToString(c.bottle) + ":" + std::to_string(c.bottleHealth);
            // The comma places the bottle and then yields it, so both branches give the bottle
            // that will be thrown.
            WeaponItem* bottle = held ? Hold(bottleCell) : (Place(1, 4, bottleCell), WeaponAt(1, 4));
            ASSERT_NE(bottle, nullptr) << what;
            bottle->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(1, 3));
            if (c.monsterAfter == 0) {
                EXPECT_EQ(TypeAt(1, 3), T::Coin) << what;
            } else {
                EXPECT_EQ(HealthAt(1, 3), c.monsterAfter) << what;
                // The effect is looked at for survivors alone, so the poison flag of a case whose
                // monster dies plays no part.
                ItemCurrentEffect expected = c.poisoned ? ItemCurrentEffect::ItemIsPoisoned : ItemCurrentEffect::NoEffect;
                EXPECT_EQ(ItemAt(1, 3)->ThisTtemCurrentEffect(), expected) << what;
                EXPECT_EQ(ItemAt(1, 3)->namesHolder()->poisonEffectSpriteObject->activeSelf(), c.poisoned) << what;
            }
            EXPECT_EQ(Held(), nullptr) << what;
            if (!held) {
                EXPECT_EQ(At(1, 4), nullptr) << what;
            }
            game.Frames(1);
        }
}

// A strike on something that is not a monster on the board logs why and changes nothing.
TEST_F(Strikes, StrikesOnABadTargetLogAndCostNothing) {
    Place(0, 0, "Bones:2");
    Place(4, 4, "Zombie2:9");
    // A monster that has left the board list (but not yet the scene).
    SceneObject* offBoard = At(4, 4);
    // The pointer is kept because the board no longer leads to this monster, yet its number and
    // effect are compared at the end.
    data->RemoveItemObjectFromTheMapList(offBoard);
    struct Target {
        SceneObject* object;
        const char* message;
    };
    const Target targets[] = {{nullptr, "ERROR! trying to attack null enemy"},
                              {At(0, 0), "ERROR! trying to attack enemy without item script"},
                              {offBoard, "ERROR! trying to attack enemy that is not in the enemies list"}};
    const T weapons[] = {T::Sword1,  T::Sword6,          T::Sword14,         T::SwordCat,   T::Club1,           T::ClubDiscoverySpell,
                         T::Hook1,   T::Whip1,           T::WhipLightning,   T::WhipCharacter, T::Lasso1,       T::StoneHammerWanderer,
                         T::Scythe7, T::ScytheCat,       T::FireWand1,       T::FireWandLightning, T::LightningSpell1, T::LighntingSpellSkeletons,
                         T::PoisonBottleSmall, T::PoisonBottleBig};
    // Below the maximum of 30, so that healing by a vampire weapon would show instead of being
    // hidden by the limit.
    data->SetCurrentCharacterHealth(20);
    for (T weapon : weapons) {
        // One weapon faces the three targets in turn. It must still hold 4 after each, so wear
        // from one refusal would show up in the next check.
        WeaponItem* held = Hold(ToString(weapon) + ":4");
        for (const Target& target : targets) {
            const std::string what = ToString(weapon) + " / " + target.message;
            Log::Clear();
            held->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(target.object);
            bool fireOrScythe = held->GetComponent<Scythe>() || held->GetComponent<FireWand>();
            // The wand and the scythe only make their sound at something that is no monster.
            bool silent = fireOrScythe && target.object && !target.object->GetComponent<EnemyItem>();
            EXPECT_EQ(Log::Contains(target.message), !silent) << what;
            EXPECT_EQ(Held(), held) << what;
            EXPECT_EQ(held->Health(), 4) << what;
        }
        EXPECT_EQ(data->CurrentCharacterHealth(), 20) << ToString(weapon) << ": no healing without a strike";
        EXPECT_TRUE(data->listOfItemsSwapPendingData.empty()) << ToString(weapon);
        EXPECT_FALSE(data->rowOrColumnPendingData.has_value()) << ToString(weapon);
        EXPECT_EQ(TypeAt(0, 0), T::Bones) << ToString(weapon);
        EXPECT_EQ(offBoard->GetComponent<Item>()->Health(), 9) << ToString(weapon);
        EXPECT_EQ(offBoard->GetComponent<Item>()->ThisTtemCurrentEffect(), ItemCurrentEffect::NoEffect) << ToString(weapon);
    }
    // Skips (0, 0) with the bones and (4, 4), whose monster was taken off the list. The other 28
    // tiles must still be closed, which shows that no weapon opened or cleared one on a refused
    // strike.
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 6; ++row)
            if (column + row > 0 && !(column == 4 && row == 4)) {
                EXPECT_EQ(TypeAt(column, row), T::UndiscoveredTile) << column << ", " << row;
            }
}
}  // namespace
