#pragma once
// The game's one random source. Everything random draws from it, so a seed replays a battle.
// Numbers are cut from the raw 64-bit Mersenne Twister by remainder (no standard distribution,
// whose results differ between standard libraries), so a seed deals the same battle everywhere.
#include <cstdint>
#include <random>
#include <string>

class Random {
public:
    static void Seed(uint64_t seed);
    // Seeds from the system's entropy, so every launch deals fresh boards; returns the seed so
    // that the run can be replayed with it.
    static uint64_t SeedFromEntropy();
    // Uniform in [0, 1], both ends possible.
    static float value();
    // Uniform integer in [min, max); returns min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // Uniform float in [min, max].
    static float Range(float min, float max);

    // The source's whole state as text (the engine's standard form, the same in every standard
    // library), and back: a battle saved with it goes on with the same draws. SetState refuses
    // (returning false, changing nothing) any text that is not such a state.
    static std::string State();
    static bool SetState(const std::string& state);
    // How many numbers have been drawn since the program started: tells whether anything drew
    // since a state was taken.
    static uint64_t Draws() { return draws_; }

private:
    static std::mt19937_64& Engine();
    static inline uint64_t draws_ = 0;
};
