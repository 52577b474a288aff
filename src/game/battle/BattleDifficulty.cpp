/*
 * Turns a turn count into a whole difficulty number that grows slowly, and can log samples of that
 * curve.
 */
#include "game/battle/BattleDifficulty.h"

#include <cmath>
#include <string>

#include "engine/Log.h"

int32_t BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(int32_t numberOfTurns) {
    // The logarithm below has no finite value at 0.
    if (numberOfTurns <= 0) return 0;
    float n = static_cast<float>(numberOfTurns);
    float logarithm = std::log(n) / std::log(1.6f);
    float power = std::pow(n, 0.4f);
    // For n = 20 this is about 6.37 * 3.31 / 15 = 1.41, cut to 1.
    float difficulty = logarithm * power / 15.0f;
    int32_t whole = static_cast<int32_t>(difficulty);
    return whole < 0 ? 0 : whole;
}

void BattleDifficulty::TestDifficultyFunction() {
    Log::Write("Starting difficulty function test");
    for (int32_t n : {0, 1, 5, 10, 20, 50, 100, 200})
        Log::Write("Difficulty for this number of steps (" + std::to_string(n) + ") is " +
                   std::to_string(GetCurrentDifficultyBasedOnNumberOfTurns(n)));
}
