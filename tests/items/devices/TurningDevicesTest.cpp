// Crystals, cannons and flamethrowers: their directions, the quarter turns at turn end and the
// picture that follows them, the queued line moves of their taps, the crystals' hits and the
// cannon's shot.
#include <gtest/gtest.h>

#include "items/devices/DeviceFixture.h"
#include "game/items/Devices.h"
#include "game/items/Monsters.h"

namespace {
using T = ItemType;
using D = Direction;
// Checks crystals, cannons and flamethrowers, which hold a direction, act along it and turn
// clockwise at turn ends. Tests set moveDirection or facingDirection by hand, then either tap the
// device or call TurnEnd, which runs one item's logic with a chosen turn counter. Devices do
// nothing at counters 0 and 1 and act from 2 on. The direction changes at once while the picture
// follows over time, so a test that looks at the picture has to let the game run first.
struct TurningDevices : DeviceFixture {
    // Runs the turn-end logic of the item at the tile as the turn would, with its counter at `turns`.
    void TurnEnd(int column, int row, int turns) {
        Item* item = ItemAt(column, row);
        item->numberOfTurnsThisItemExists = turns;
        item->ExecuteLogicAfterNewTurn();
    }
};

// All four crystal kinds are found as a Crystal and start facing right. The picture's zero angle
// is up and clockwise is negative, so right is -90; SameAngle also accepts 270, because the two
// differ by a whole turn.
TEST_F(TurningDevices, NewDevicesFaceTheirStartingWayWithThePictureToMatch) {
    Place(0, 0, "Crystal:1");
    Place(1, 0, "Crystal2:1");
    Place(2, 0, "MovementCatBig:1");
    Place(3, 0, "MoveRowOrColumnCharacterSpell:1");
    for (int column = 0; column < 4; ++column) {
        auto* crystal = DeviceAt<Crystal>(column, 0);
        ASSERT_NE(crystal, nullptr) << column;
        EXPECT_EQ(crystal->moveDirection, D::RIGHT) << column;
        EXPECT_TRUE(SameAngle(PictureDegrees(crystal), -90)) << column << ": " << PictureDegrees(crystal);
    }
    Place(0, 1, "CrystalCannonGold:1");
    EXPECT_EQ(DeviceAt<CrystalCannon>(0, 1)->moveDirection, D::UP);
    Place(1, 1, "FlamethrowerCat:1");
    EXPECT_EQ(DeviceAt<Flamethrower>(1, 1)->facingDirection, D::UP);
    EXPECT_TRUE(SameAngle(PictureDegrees(ItemAt(1, 1)), 0));
}

TEST_F(TurningDevices, TurnEndsAfterTheFirstTurnAQuarterClockwiseAndThePictureFollowsInAFifthOfASecond) {
    struct Case {
        const char* cell;
        D start;
    };
    const Case cases[] = {{"Crystal:1", D::RIGHT}, {"Crystal2:1", D::RIGHT}, {"Flamethrower2:1", D::UP}, {"CrystalCannon1:5", D::UP}};
    // The direction has a different name in the flamethrower, so the item's class decides which
    // field is read. An item passed in must be one of these three.
    auto directionOf = [](Item* item) {
        if (auto* crystal = dynamic_cast<Crystal*>(item)) return crystal->moveDirection;
        if (auto* cannon = dynamic_cast<CrystalCannon*>(item)) return cannon->moveDirection;
        return dynamic_cast<Flamethrower*>(item)->facingDirection;
    };
    for (const Case& c : cases) {
        ClosedBoard();
        Place(2, 2, c.cell);
        Item* item = ItemAt(2, 2);
        float before = PictureDegrees(item);
        for (int turns : {0, 1}) {
            TurnEnd(2, 2, turns);
            EXPECT_EQ(directionOf(item), c.start) << c.cell << " after " << turns << " turn ends: no turn yet";
        }
        // This is longer than a quarter turn of the picture takes, so a turn started too early
        // would have shown by now.
        game.Wait(0.3f);
        EXPECT_TRUE(SameAngle(PictureDegrees(item), before)) << c.cell;
        D expected = c.start;
        // Five turns go once round and one step further: a crystal that starts right passes down,
        // left, up and right and ends down. The cannon faces closed tiles throughout, so it never
        // fires and keeps its health.
        for (int turns = 2; turns < 7; ++turns) {
            TurnEnd(2, 2, turns);
            expected = Movement::GetDirectionRotated90DegreesCW(expected);
            EXPECT_EQ(directionOf(item), expected) << c.cell << " at turn " << turns;
            // The direction has already changed, but after three frames the picture must still be
            // on its way. The wait below then covers the rest of the fifth of a second before the
            // next turn starts.
            game.Frames(3);
            EXPECT_FALSE(SameAngle(PictureDegrees(item), DirectionDegrees(expected))) << c.cell << ": the picture turns over time";
            game.Wait(0.25f);
            EXPECT_TRUE(SameAngle(PictureDegrees(item), DirectionDegrees(expected)))
                << c.cell << " at turn " << turns << ": " << PictureDegrees(item);
        }
    }
}

// The tap only records the move: the device's own tile and the direction it faces at that moment.
// FlamethrowerCat queues a move as crystals do, while Flamethrower1 queues none.
TEST_F(TurningDevices, TapsQueueTheLineMoveAlongTheirDirection) {
    struct Case {
        const char* cell;
        D turnedTo;  // set before the tap
        bool queues;
    };
    const Case cases[] = {{"Crystal:1", D::DOWN, true},        {"Crystal2:1", D::LEFT, true},   {"MovementCatBig:1", D::UP, true},
                          {"FlamethrowerCat:1", D::RIGHT, true}, {"Flamethrower1:1", D::LEFT, false}};
    for (const Case& c : cases) {
        ClosedBoard();
        Place(3, 1, c.cell);
        Item* item = ItemAt(3, 1);
        if (auto* crystal = dynamic_cast<Crystal*>(item)) crystal->moveDirection = c.turnedTo;
        if (auto* flame = dynamic_cast<Flamethrower*>(item)) flame->facingDirection = c.turnedTo;
        // Cleared so that an entry left by the case before cannot pass for this one's.
        data->rowOrColumnPendingData.reset();
        item->ClickOnThisItem();
        ASSERT_EQ(data->rowOrColumnPendingData.has_value(), c.queues) << c.cell;
        if (!c.queues) continue;
        EXPECT_EQ(data->rowOrColumnPendingData->column, 3) << c.cell;
        EXPECT_EQ(data->rowOrColumnPendingData->row, 1) << c.cell;
        EXPECT_EQ(data->rowOrColumnPendingData->moveDirection, c.turnedTo) << c.cell;
    }
    // A crystal's tap leaves a coin; a flamethrower's leaves nothing.
    ClosedBoard();
    Place(0, 0, "Crystal:1");
    ItemAt(0, 0)->ClickOnThisItem();
    EXPECT_EQ(TypeAt(0, 0), T::Coin);
}

// Crystal2 takes 1. The big cat's results fit half the health, rounded down, plus one: 10 loses 6
// and keeps 4, 7 loses 4 and keeps 3. A monster of 2 would fall to 0 that way and is held at 1.
TEST_F(TurningDevices, CrystalHitsSpareTheLastHealthPoint) {
    struct Case {
        int health;
        int afterCrystal2;
        int afterBigCat;
    };
    const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {4, 3, 1},  {5, 4, 2},
                          {6, 5, 2}, {7, 6, 3}, {8, 7, 3}, {9, 8, 4}, {10, 9, 4}};
    for (const Case& c : cases) {
        for (const char* crystal : {"Crystal2:1", "MovementCatBig:1"}) {
            ClosedBoard();
            Place(0, 0, crystal);
            Place(0, 3, "Zombie2:" + std::to_string(c.health));
            // The hit is called directly with a coordinate, so the crystal's direction and its
            // line play no part. The big cat answers to Crystal2 as well.
            DeviceAt<Crystal2>(0, 0)->DealDamageToEnemyInThisCoordinate(0, 3);
            int expected = std::string(crystal) == "Crystal2:1" ? c.afterCrystal2 : c.afterBigCat;
            EXPECT_EQ(HealthAt(0, 3), expected) << crystal << " against " << c.health;
        }
    }
    // Only monsters are hit.
    Place(0, 3, "Coin:5");
    // The big cat from the last pass still stands at (0, 0). It would take a monster of 5 down to
    // 2, so an unchanged 5 shows that the coin was spared.
    DeviceAt<Crystal2>(0, 0)->DealDamageToEnemyInThisCoordinate(0, 3);
    EXPECT_EQ(HealthAt(0, 3), 5);
}

TEST_F(TurningDevices, ASecondKindCrystalHitsTheLineAcrossItsPush) {
    // Pushing up or down it hits its row; pushing left or right, its column.
    for (D push : {D::UP, D::DOWN, D::LEFT, D::RIGHT}) {
        ClosedBoard();
        for (int column = 0; column < 5; ++column) Place(column, 2, "Zombie2:5");
        for (int row = 0; row < 6; ++row)
            if (row != 2) Place(2, row, "Zombie2:5");
        // The crystal replaces the zombie where the row and the column cross, so each line keeps
        // monsters of 5 on both sides of it.
        Place(2, 2, "Crystal2:1");
        DeviceAt<Crystal>(2, 2)->moveDirection = push;
        ItemAt(2, 2)->ClickOnThisItem();
        // The push itself is only queued, so the monsters are still on their old tiles here. Those
        // across the push lost 1 and have 4; those along it keep 5.
        bool rowIsHit = push == D::UP || push == D::DOWN;
        for (int column = 0; column < 5; ++column)
            if (column != 2) {
                EXPECT_EQ(HealthAt(column, 2), rowIsHit ? 4 : 5) << DirectionName(push) << " column " << column;
            }
        for (int row = 0; row < 6; ++row)
            if (row != 2) {
                EXPECT_EQ(HealthAt(2, row), rowIsHit ? 5 : 4) << DirectionName(push) << " row " << row;
            }
        EXPECT_EQ(TypeAt(2, 2), T::Coin);
    }
}

// The shot costs the cannon as much as it deals: both start at 9 and both end at 6.
TEST_F(TurningDevices, ACannonShootsOnlyFromItsSecondTurnEndAndRecoils) {
    Place(2, 2, "CrystalCannon1:9");
    Place(2, 3, "Zombie2:9");
    auto* cannon = DeviceAt<CrystalCannon>(2, 2);
    for (int turns : {0, 1}) {
        TurnEnd(2, 2, turns);
        EXPECT_EQ(HealthAt(2, 3), 9) << turns;
        EXPECT_EQ(cannon->moveDirection, D::UP) << turns;
    }
    SceneObject* picture = cannon->namesHolder()->itemSprite->gameObject();
    // The resting place is copied before the shot, because the recoil moves the picture within its
    // tile.
    Vector3 rest = picture->localPosition;
    TurnEnd(2, 2, 2);
    EXPECT_EQ(HealthAt(2, 3), 6);
    EXPECT_EQ(cannon->Health(), 6);
    EXPECT_EQ(cannon->moveDirection, D::RIGHT) << "it turns after the shot";
    game.Frames(1);
    // The cannon already faces right, yet the picture moves down: the recoil follows the direction
    // of the shot, not the new one.
    EXPECT_LT(picture->localPosition.y, rest.y) << "the picture jumps back against the shot";
    game.Wait(0.5f);
    EXPECT_NEAR(picture->localPosition.y, rest.y, 0.01f);
    EXPECT_NEAR(picture->localPosition.x, rest.x, 0.01f);
}

// The cannon deals its last 2, which takes the monster from 10 to 8, and has nothing left. It
// gives way to a coin, so no device is there to turn.
TEST_F(TurningDevices, ACannonThatBreaksBecomesACoinAndDoesNotTurn) {
    Place(4, 0, "CrystalCannon2:2");
    Place(4, 1, "Zombie2:10");
    TurnEnd(4, 0, 2);
    EXPECT_EQ(HealthAt(4, 1), 8);
    EXPECT_EQ(TypeAt(4, 0), T::Coin);
}

// A gold cannon is used because its shot also opens tiles. The closed tile at (1, 4) lies in its
// line, so it would give away a shot that changed no health.
TEST_F(TurningDevices, ACannonFacingAnythingButAMonsterHoldsItsFire) {
    for (const char* cell : {"Coin:3", "Sword1:3", "."}) {
        ClosedBoard();
        Place(1, 1, "CrystalCannonGold:5");
        Place(1, 2, cell);
        Place(1, 4, ".");
        TurnEnd(1, 1, 3);
        EXPECT_EQ(HealthAt(1, 1), 5) << cell;
        EXPECT_EQ(TypeAt(1, 4), T::UndiscoveredTile) << cell << ": nothing opens without a shot";
        if (std::string(cell) != ".") {
            EXPECT_EQ(HealthAt(1, 2), 3) << cell;
        }
    }
    // At the board's edge there is nothing in front of it.
    ClosedBoard();
    Place(0, 5, "CrystalCannon1:5");
    TurnEnd(0, 5, 2);
    EXPECT_EQ(HealthAt(0, 5), 5);
    // Holding fire does not stop the turn.
    EXPECT_EQ(DeviceAt<CrystalCannon>(0, 5)->moveDirection, D::RIGHT);
}

// The monster and the iron do not stop the opening: the closed tiles behind each of them, at
// columns 2 and 4, are open afterwards. The iron keeps its place and the rows on either side stay
// closed.
TEST_F(TurningDevices, TheGoldCannonOpensItsLineOfFireNearestFirst) {
    Place(0, 2, "CrystalCannonGold:5");
    // Set before the turn end, because the cannon fires first and turns afterwards.
    DeviceAt<CrystalCannon>(0, 2)->moveDirection = D::RIGHT;
    Place(1, 2, "Zombie2:9");
    Place(3, 2, "Iron:1");
    TurnEnd(0, 2, 2);
    EXPECT_NE(TypeAt(2, 2), T::UndiscoveredTile);
    EXPECT_EQ(TypeAt(3, 2), T::Iron);
    EXPECT_NE(TypeAt(4, 2), T::UndiscoveredTile);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(TypeAt(column, 1), T::UndiscoveredTile) << column;
        EXPECT_EQ(TypeAt(column, 3), T::UndiscoveredTile) << column;
    }
    EXPECT_EQ(HealthAt(1, 2), 6);
}
}  // namespace
