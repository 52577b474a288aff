#pragma once
// The line that tells how to unlock the shown power; hidden once it is unlocked.
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class UnlockPowerGroup : public SingletonMono<UnlockPowerGroup> {
public:
    SceneObject* unlockTextObject = nullptr;

    // "Score 70 in dungeon 2" (the dungeon shown from 1).
    void Refresh();
};
