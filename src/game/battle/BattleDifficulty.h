#pragma once
// How the health of new monsters grows with the number of turns.
#include <cstdint>

class BattleDifficulty {
public:
    // trunc(log_1.6(n) x n^0.4 / 15) in single precision; 0 for n <= 0.
    static int32_t GetCurrentDifficultyBasedOnNumberOfTurns(int32_t numberOfTurns);
    // Writes the curve at a few turn counts to the log.
    static void TestDifficultyFunction();
};
