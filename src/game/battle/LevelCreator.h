#pragma once
// Starts a battle: clears the old board, resets the record, builds and opens a full board.
#include <cstdint>
#include <functional>

#include "game/battle/BattleContext.h"
#include "game/core/SingletonMono.h"

class LevelCreator : public SingletonMono<LevelCreator> {
public:
    // The battle's parts, handed over where the scene is built.
    BattleContext battle;

    void ClearLevelInstantlyAndCreateAndShowLevel(int32_t levelID);
    // Told just before a level is built, while the random source still stands where the new
    // battle begins (its recording starts there).
    std::function<void(int32_t levelID)> beforeBuildingALevel;
};

// Removes every object of the previous battle at once: no effects, counts or sounds.
class LevelDestroyer : public SingletonMono<LevelDestroyer> {
public:
    // The battle's parts, handed over where the scene is built.
    BattleContext battle;

    void DestroyRoomInstantly();
};

