#pragma once
// The game's one random source. Everything random draws from it, so a seed replays a battle.
// Numbers are cut from the raw 64-bit Mersenne Twister by remainder (no standard distribution,
// whose results differ between standard libraries), so a seed deals the same battle everywhere.
#include <cstdint>
#include <random>
#include <string>

class Random {
public:
    // The seed the source holds when the program starts, until something seeds it.
    static constexpr uint64_t kFirstSeed = 1;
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
    static bool IsState(const std::string& state);
    // How many numbers have been drawn since the program started: tells whether anything drew
    // since a state was taken. Every draw takes exactly one output of the engine, so a state and
    // the count of draws since tell the state now (StateAfter), as long as the source was not
    // seeded or set in between (Resets counts those).
    static uint64_t Draws() { return draws_; }
    static uint64_t Resets() { return resets_; }
    // The text of the state `draws` numbers after `state`; false when `state` is no state.
    static bool StateAfter(const std::string& state, uint64_t draws, std::string& after);

private:
    static std::mt19937_64& Engine();
    static bool Read(const std::string& state, std::mt19937_64& engine);
    static inline uint64_t draws_ = 0;
    static inline uint64_t resets_ = 0;
};
