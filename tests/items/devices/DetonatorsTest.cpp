// Detonators, the flamethrower's flame and the whirlpool's queue, looked at right after the tap,
// before the turn fills the emptied tiles.
#include <gtest/gtest.h>

#include "items/devices/DeviceFixture.h"
#include "game/items/Bombs.h"
#include "game/items/Devices.h"

namespace {
using T = ItemType;
// Checks what a tap on a detonator, a flamethrower or a whirlpool does to the items around it.
// Each test sets a few cells on a board of closed tiles, taps the device through ClickOnThisItem
// and at once reads healths, types, the audio record and the log. Columns count from the left and
// rows from the bottom. The number after the colon in a cell is the item's health, which is also
// the strength of its blast or flame. The sound index has to be taken before the tap, because the
// record only grows.
struct Detonators : DeviceFixture {};

// The three items stand two columns apart, each with its own zombie of 9 above it, so no blast
// reaches a neighbour's zombie. The matching item hits with its 2 and leaves 9 - 2 = 7; the other
// two zombies keep 9.
TEST_F(Detonators, EachDetonatorSetsOffOnlyItsOwnKind) {
    struct Case {
        const char* detonator;
        T goesOff;
    };
    const Case cases[] = {{"WaterDropsDetonator:1", T::WaterDrop}, {"PoisonDropsDetonator:1", T::PoisonDrop}, {"CoinDetonator:1", T::Coin}};
    for (const Case& c : cases) {
        ClosedBoard();
        Place(0, 0, "WaterDrop:2");
        Place(0, 1, "Zombie2:9");
        Place(2, 0, "PoisonDrop:2");
        Place(2, 1, "Zombie2:9");
        Place(4, 0, "Coin:2");
        Place(4, 1, "Zombie2:9");
        Place(2, 4, c.detonator);
        data->SetGameScore(0);
        size_t sounds = SoundsSoFar();
        ItemAt(2, 4)->ClickOnThisItem();
        const int columns[] = {0, 2, 4};
        const T kinds[] = {T::WaterDrop, T::PoisonDrop, T::Coin};
        for (int i = 0; i < 3; ++i) {
            bool wentOff = kinds[i] == c.goesOff;
            EXPECT_EQ(TypeAt(columns[i], 0), wentOff ? T::Null : kinds[i]) << c.detonator << " " << ToString(kinds[i]);
            EXPECT_EQ(HealthAt(columns[i], 1), wentOff ? 7 : 9) << c.detonator << " " << ToString(kinds[i]);
        }
        // The zombie at (2, 1) touches only the poison drop, so it is poisoned in that case and
        // untouched in the other two.
        EXPECT_EQ(ItemAt(2, 1)->ThisTtemCurrentEffect(),
                  c.goesOff == T::PoisonDrop ? ItemCurrentEffect::ItemIsPoisoned : ItemCurrentEffect::NoEffect)
            << c.detonator;
        EXPECT_EQ(At(2, 4), nullptr) << c.detonator << ": used up";
        EXPECT_EQ(TimesPlayed("Bomb", sounds), 1) << c.detonator;
        EXPECT_EQ(data->GameScore(), 0) << c.detonator << ": exploding coins pay nothing";
    }
}

// The detonator has no blast of its own: with no matching item on the board, the items on three of
// its sides keep their health.
TEST_F(Detonators, ADetonatorThatFindsNothingOnlyRemovesItself) {
    for (const char* detonator : {"WaterDropsDetonator:1", "PoisonDropsDetonator:1", "CoinDetonator:1"}) {
        ClosedBoard();
        Place(1, 1, detonator);
        Place(1, 2, "Ruby:3");
        Place(2, 1, "Zombie2:4");
        Place(0, 1, "BombCommon:3");
        size_t sounds = SoundsSoFar();
        // The burst count below takes no start index, unlike TimesPlayed, so the log is emptied
        // before each tap.
        Log::Clear();
        ItemAt(1, 1)->ClickOnThisItem();
        EXPECT_EQ(At(1, 1), nullptr) << detonator;
        EXPECT_EQ(HealthAt(1, 2), 3) << detonator;
        EXPECT_EQ(HealthAt(2, 1), 4) << detonator;
        EXPECT_EQ(TypeAt(0, 1), T::BombCommon) << detonator << ": other bombs do not go off";
        EXPECT_EQ(TimesPlayed("Bomb", sounds), 0) << detonator;
        EXPECT_EQ(TimesPlayed("DefaultItemActivation", sounds), 1) << detonator;
        EXPECT_EQ(CountLogLines("showing color explosion"), 1) << detonator;
    }
}

TEST_F(Detonators, ADropOrCoinDestroyedByAnEarlierBlastDoesNotGoOff) {
    // Scanning column by column from the bottom: (1, 1) goes first and breaks (2, 1).
    for (const char* kind : {"WaterDrop", "Coin"}) {
        ClosedBoard();
        Place(1, 1, std::string(kind) + ":2");
        Place(2, 1, std::string(kind) + ":1");
        Place(3, 1, "Zombie2:9");
        Place(2, 2, "Zombie2:9");
        Place(1, 2, "Zombie2:9");
        Place(4, 5, std::string(kind) == "Coin" ? "CoinDetonator:1" : "WaterDropsDetonator:1");
        size_t sounds = SoundsSoFar();
        ItemAt(4, 5)->ClickOnThisItem();
        EXPECT_EQ(HealthAt(1, 2), 7) << kind;
        EXPECT_EQ(At(2, 1), nullptr) << kind;
        // This zombie is next to (2, 1) but two tiles from (1, 1), so 9 shows that the broken item
        // did not explode. The one at (2, 2) is only diagonal to (1, 1), which a blast does not
        // reach.
        EXPECT_EQ(HealthAt(3, 1), 9) << kind;
        EXPECT_EQ(HealthAt(2, 2), 9) << kind;
        EXPECT_EQ(TimesPlayed("Bomb", sounds), 1) << kind;
    }
}

// The strength is read when a drop's turn comes, not at the tap: the first drop takes the second
// from 5 to 3, and that 3 takes the zombie from 9 to 6.
TEST_F(Detonators, ADropWeakenedByAnEarlierBlastGoesOffWithWhatIsLeft) {
    Place(1, 1, "WaterDrop:2");
    Place(2, 1, "WaterDrop:5");
    Place(3, 1, "Zombie2:9");
    Place(0, 5, "WaterDropsDetonator:1");
    ItemAt(0, 5)->ClickOnThisItem();
    EXPECT_EQ(HealthAt(3, 1), 6) << "the second drop went off with 5 - 2";
    EXPECT_EQ(At(1, 1), nullptr);
    EXPECT_EQ(At(2, 1), nullptr);
}

// The coin's blast of 4 reaches back to the detonator that set it off, so the detonator could be
// removed twice, once as used and once as destroyed.
TEST_F(Detonators, ADetonatorCaughtInABlastLeavesTheBoardOnce) {
    Place(2, 2, "CoinDetonator:1");
    Place(3, 2, "Coin:4");
    Log::Clear();
    size_t sounds = SoundsSoFar();
    ItemAt(2, 2)->ClickOnThisItem();
    EXPECT_EQ(At(2, 2), nullptr);
    EXPECT_EQ(At(3, 2), nullptr);
    EXPECT_EQ(CountLogLines("showing color explosion"), 1) << "one burst, from the detonator's death";
    EXPECT_EQ(TimesPlayed("DefaultItemActivation", sounds), 1);
}

// One blast of 6 meets four kinds of neighbour: 9 - 6 = 3 for the monster, 7 - 6 = 1 for the
// sword, and bones of 2 are gone.
TEST_F(Detonators, ACoinGoesOffWithTheStrengthOfItsNumber) {
    Place(2, 2, "Coin:6");
    Place(2, 3, "Zombie2:9");
    Place(3, 2, "Sword1:7");
    Place(1, 2, "Bones:2");
    Place(2, 1, ".");
    Place(0, 5, "CoinDetonator:1");
    ItemAt(0, 5)->ClickOnThisItem();
    EXPECT_EQ(HealthAt(2, 3), 3);
    EXPECT_EQ(HealthAt(3, 2), 1);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(TypeAt(2, 1), T::UndiscoveredTile) << "closed tiles ignore the blast";
    EXPECT_EQ(At(2, 2), nullptr);
}

TEST_F(Detonators, TheFlameBurnsThreeTilesAheadWithItsNumber) {
    Place(0, 2, "Flamethrower4:3");
    // A flamethrower starts out facing up, so the direction is set before the tap.
    DeviceAt<Flamethrower>(0, 2)->facingDirection = Direction::RIGHT;
    Place(1, 2, "Zombie2:9");
    Place(2, 2, "Zombie2:2");
    Place(3, 2, "Coin:5");
    Place(4, 2, "Zombie2:9");
    Place(0, 3, "Zombie2:9");
    size_t sounds = SoundsSoFar();
    ItemAt(0, 2)->ClickOnThisItem();
    EXPECT_EQ(HealthAt(1, 2), 6);
    EXPECT_EQ(TypeAt(2, 2), T::Coin) << "the killed monster's drop";
    EXPECT_EQ(HealthAt(3, 2), 5) << "only monsters burn";
    EXPECT_EQ(HealthAt(4, 2), 9) << "four tiles away";
    EXPECT_EQ(HealthAt(0, 3), 9);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(TimesPlayed("FireWandFire", sounds), 1);
}

TEST_F(Detonators, TheWhirlpoolQueuesOneSwapPerDirectionAtTheFirstFittingPair) {
    // Up: the pair at 1 and 2 steps (closed, closed) is skipped, the pair at 2 and 3 (closed,
    // Iron) swaps. Down: (closed, Rope). Right: a stone next to it and only closed tiles behind
    // give no pair. Left: off the board.
    Place(0, 2, "Whirlpool:3");
    Place(0, 5, "Iron:1");
    Place(0, 0, "Rope:1");
    Place(1, 2, "Stone:1");
    data->listOfItemsSwapPendingData.clear();
    data->SetGameScore(1);
    // The objects are fetched before the tap so that the queue can be compared with the very tiles
    // that stood there.
    SceneObject* nearUp = At(0, 4);
    SceneObject* iron = At(0, 5);
    SceneObject* nearDown = At(0, 1);
    SceneObject* rope = At(0, 0);
    ItemAt(0, 2)->ClickOnThisItem();
    // The whirlpool's own number is added to the score: 1 + 3 = 4.
    EXPECT_EQ(data->GameScore(), 4);
    ASSERT_EQ(data->listOfItemsSwapPendingData.size(), 2u);
    // In a pair, item1 is the closed tile nearer to the whirlpool and item2 the open item behind
    // it. That order is why the stone with a closed tile behind it does not fit.
    EXPECT_EQ(data->listOfItemsSwapPendingData[0].item1.get(), nearUp);
    EXPECT_EQ(data->listOfItemsSwapPendingData[0].item2.get(), iron);
    EXPECT_EQ(data->listOfItemsSwapPendingData[1].item1.get(), nearDown);
    EXPECT_EQ(data->listOfItemsSwapPendingData[1].item2.get(), rope);
    EXPECT_EQ(At(0, 2), nullptr);
}
}  // namespace
