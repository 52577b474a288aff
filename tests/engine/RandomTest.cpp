// The one random source: a seed replays a battle on every standard library, and a launch without
// one is dealt afresh.
#include <gtest/gtest.h>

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

TEST(Random, EntropyGivesAFreshSeedThatReplaysTheRun) {
    uint64_t first = Random::SeedFromEntropy();
    std::vector<float> draws = Draws();
    uint64_t second = Random::SeedFromEntropy();
    EXPECT_NE(first, second) << "two launches in a row are dealt differently";
    Random::Seed(first);
    EXPECT_EQ(Draws(), draws) << "the seed a launch reports replays it";
}
}  // namespace
