/*
 * Draws numbers from one shared 64-bit Mersenne Twister whose state can be written as text,
 * restored or moved ahead. Each draw takes exactly one engine output and adds one to draws_, while
 * Seed and SetState add to resets_. That lets StateAfter compute a later state from a saved one
 * and a number of draws.
 */
#include "engine/Random.h"

#include <sstream>

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(kFirstSeed);
    return engine;
}

void Random::Seed(uint64_t seed) {
    ++resets_;
    Engine().seed(seed);
}

uint64_t Random::SeedFromEntropy() {
    std::random_device entropy;
    uint64_t seed = (static_cast<uint64_t>(entropy()) << 32) ^ static_cast<uint64_t>(entropy());
    Seed(seed);
    return seed;
}

float Random::value() {
    // 24 bits give every float step in [0, 1] including both ends.
    constexpr uint32_t kSteps = 1u << 24;
    ++draws_;
    // The remainder runs from 0 to 16777216, so exactly 1.0 can come out.
    uint32_t bits = static_cast<uint32_t>(Engine()() % (kSteps + 1));
    return static_cast<float>(bits) / static_cast<float>(kSteps);
}

int32_t Random::Range(int32_t min, int32_t max) {
    // An empty range uses no engine output and is not counted as a draw.
    if (max <= min) return min;
    ++draws_;
    // Widened first because the full int32 span, 4294967295, overflows 32 bits. max is excluded:
    // Range(0, 3) gives 0, 1 or 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(Engine()() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

std::string Random::State() {
    std::ostringstream text;
    text << Engine();
    return text.str();
}

bool Random::Read(const std::string& state, std::mt19937_64& engine) {
    // The standard form is 312 words and a position, all decimal and separated by single spaces.
    if (state.empty() || state.size() > 8192 || state.find_first_not_of("0123456789 ") != std::string::npos) return false;
    std::istringstream text(state);
    text >> engine;
    if (text.fail()) return false;
    text >> std::ws;
    // Numbers left over after a full state keep the stream from its end, so such text is refused.
    return text.eof();
}

bool Random::SetState(const std::string& state) {
    // Parsed into a local engine, so bad text leaves the live one untouched.
    std::mt19937_64 read;
    if (!Read(state, read)) return false;
    ++resets_;
    Engine() = read;
    return true;
}

bool Random::IsState(const std::string& state) {
    std::mt19937_64 read;
    return Read(state, read);
}

bool Random::StateAfter(const std::string& state, uint64_t draws, std::string& after) {
    std::mt19937_64 engine;
    if (!Read(state, engine)) return false;
    engine.discard(draws);
    std::ostringstream text;
    text << engine;
    after = text.str();
    return true;
}
