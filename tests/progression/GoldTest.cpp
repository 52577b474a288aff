// The player's gold changes only through the player record's pair of operations: spending
// refuses what the player cannot afford, earning refuses a negative amount, and neither
// changes the gold when it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "progression/ProgressionFixture.h"

namespace {
using GoldTest = ProgressionFixture;
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
}  // namespace

TEST_F(GoldTest, SpendingTakesOnlyWhatThePlayerHolds) {
    const struct {
        int64_t held, price;
        bool spent;
        int64_t left;
    } cases[] = {
        {100, 40, true, 60}, {100, 100, true, 0}, {100, 101, false, 100},
        {0, 0, true, 0},     {0, 1, false, 0},    {100, -5, false, 100},
    };
    for (const auto& c : cases) {
        data->goldInPosession = c.held;
        EXPECT_EQ(data->CanAfford(c.price), c.spent) << c.held << " - " << c.price;
        EXPECT_EQ(data->SpendGold(c.price), c.spent) << c.held << " - " << c.price;
        EXPECT_EQ(data->goldInPosession, c.left) << c.held << " - " << c.price;
    }
}

TEST_F(GoldTest, EarningAddsAndNeverWrapsAround) {
    const struct {
        int64_t held, earned;
        bool added;
        int64_t total;
    } cases[] = {
        {100, 40, true, 140},
        {0, 0, true, 0},
        {100, -5, false, 100},
        {kMost - 1, 10, true, kMost},
    };
    for (const auto& c : cases) {
        data->goldInPosession = c.held;
        EXPECT_EQ(data->EarnGold(c.earned), c.added) << c.held << " + " << c.earned;
        EXPECT_EQ(data->goldInPosession, c.total) << c.held << " + " << c.earned;
    }
}
