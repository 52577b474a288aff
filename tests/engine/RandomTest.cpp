// The one random source: a seed replays a battle on every standard library, and a launch without
// one is dealt afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"

namespace {
std::vector<float> Draws() {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 30)));
        draws.push_back(Random::value());
        draws.push_back(Random::Range(-2.0f, 2.0f));
    }
    return draws;
}

TEST(Random, TheSameSeedDrawsTheSameNumbers) {
    Random::Seed(12345);
    std::vector<float> first = Draws();
    Random::Seed(12345);
    EXPECT_EQ(Draws(), first);
    Random::Seed(12346);
    EXPECT_NE(Draws(), first);
}

// The engine's raw output is fixed by the C++ standard and the numbers are cut from it by
// remainder, so these are what every standard library deals. A change here changes every seeded
// battle, scenario and bot figure.
TEST(Random, SeedsDealTheNumbersTheyAlwaysDealt) {
    struct Case {
        uint64_t seed;
        int range100, rangeMinus5To5, range1To4;
        float value;
        int rangeMillion;
    };
    for (const Case& c : {Case{1, 28, -3, 1, 0.366218030f, 931384}, Case{7, 15, -5, 1, 0.579535544f, 139421}}) {
        Random::Seed(c.seed);
        EXPECT_EQ(Random::Range(0, 100), c.range100) << c.seed;
        EXPECT_EQ(Random::Range(-5, 5), c.rangeMinus5To5) << c.seed;
        EXPECT_EQ(Random::Range(1, 4), c.range1To4) << c.seed;
        EXPECT_FLOAT_EQ(Random::value(), c.value) << c.seed;
        EXPECT_EQ(Random::Range(0, 1000000), c.rangeMillion) << c.seed;
    }
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its start";
    EXPECT_EQ(Random::Range(4, 2), 4);
}

// A state and the count of draws since tell the state now: the battle file keeps the random
// source so, whatever was drawn (every kind of draw takes one number), across the engine's
// refills of its 312 words.
TEST(Random, AStateAndTheDrawsSinceGiveTheStateNow) {
    for (int draws : {0, 1, 3, 311, 312, 313, 1000}) {
        Random::Seed(99);
        const std::string start = Random::State();
        const uint64_t before = Random::Draws(), resets = Random::Resets();
        for (int i = 0; i < draws; ++i) {
            if (i % 3 == 0) Random::Range(0, 30);
            else if (i % 3 == 1) Random::value();
            else Random::Range(-2.0f, 2.0f);
        }
        Random::Range(5, 5);  // an empty range draws nothing
        ASSERT_EQ(Random::Draws() - before, static_cast<uint64_t>(draws));
        EXPECT_EQ(Random::Resets(), resets) << "drawing is no reset";
        std::string after;
        ASSERT_TRUE(Random::StateAfter(start, static_cast<uint64_t>(draws), after));
        EXPECT_EQ(after, Random::State()) << draws << " draws";
    }
    std::string after = "untouched";
    for (const std::string& notAState : {std::string(), std::string("12 34"), std::string("x") + Random::State()}) {
        EXPECT_FALSE(Random::IsState(notAState));
        EXPECT_FALSE(Random::StateAfter(notAState, 1, after));
    }
    EXPECT_EQ(after, "untouched");
    EXPECT_TRUE(Random::IsState(Random::State()));
    // Seeding and setting count as resets: a count of draws says nothing across them.
    const uint64_t resets = Random::Resets();
    Random::Seed(1);
    EXPECT_TRUE(Random::SetState(Random::State()));
    EXPECT_FALSE(Random::SetState("12 34"));
    EXPECT_EQ(Random::Resets(), resets + 2);
}

TEST(Random, EntropyGivesAFreshSeedThatReplaysTheRun) {
    uint64_t first = Random::SeedFromEntropy();
    std::vector<float> draws = Draws();
    uint64_t second = Random::SeedFromEntropy();
    EXPECT_NE(first, second) << "two launches in a row are dealt differently";
    Random::Seed(first);
    EXPECT_EQ(Draws(), draws) << "the seed a launch reports replays it";
}
}  // namespace
