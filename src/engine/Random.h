#pragma once
// The game's one random source. Everything random draws from it, so a seed replays a battle.
#include <cstdint>
#include <random>

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform in [0, 1], both ends possible.
    static float value();
    // Uniform integer in [min, max); returns min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // Uniform float in [min, max].
    static float Range(float min, float max);

private:
    static std::mt19937_64& Engine();
};
