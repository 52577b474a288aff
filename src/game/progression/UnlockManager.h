#pragma once
// Unlocks levels, characters and powers during a battle, when its score reaches their threshold
// in the dungeon their condition names. Each unlock saves copy 1 of the player data, queues a
// notice and reports an analytics event ("levelUnlocked2", "characterUnlocked1", ...).
#include <cstdint>

#include "game/core/SingletonMono.h"

class UnlockManager : public SingletonMono<UnlockManager> {
public:
    // IDs 1 to 14 of each kind take part; ID 0 of each kind is unlocked from the start.
    static constexpr int32_t firstUnlockableID = 1;
    static constexpr int32_t lastUnlockableID = 14;

    // The battle's score changed: levels, then characters, then powers, each in ascending ID order.
    void CheckForUnlocksAndShowMessages(int32_t levelID, int32_t score);
    void CheckForLevelUnlocks(int32_t levelID, int32_t score);
    void CheckForCharacterUnlocks(int32_t levelID, int32_t score);
    void CheckForPowerUnlocks(int32_t levelID, int32_t score);
};
