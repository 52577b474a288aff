#pragma once
// Unlocks levels, characters and powers when a battle's score reaches their thresholds.
#include <cstdint>

#include "game/core/SingletonMono.h"

class UnlockManager : public SingletonMono<UnlockManager> {
public:
    void CheckForUnlocksAndShowMessages(int32_t levelID, int32_t score);
};
