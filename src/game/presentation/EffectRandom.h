#pragma once
// The random numbers of cosmetic effects (bolt shapes, volley sizes): a sequence of their own,
// so that drawing an effect never changes the game's dice and a seeded battle replays the same.
#include <cstdint>

class EffectRandom {
public:
    // Uniform in [0, 1).
    static float value() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }

    // The sequence's place, so that a replayed battle draws its effects as the battle did.
    static uint64_t State() { return state_; }
    static void SetState(uint64_t state) { state_ = state; }
    // Where the sequence stands when the program starts.
    static constexpr uint64_t kFirstState = 0x9E3779B97F4A7C15ull;

private:
    static inline uint64_t state_ = kFirstState;
};
