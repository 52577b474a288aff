#pragma once
// Fires a small volley of lightning bolts (two to four, one of them a moment late) between two
// points, in gold or blue.
#include "engine/Assets.h"
#include "engine/Math.h"
#include "game/core/SingletonMono.h"

class LightningController : public SingletonMono<LightningController> {
public:
    const Template* lightningPrefab = nullptr;
    bool isInitiated = false;

    void FireLightningsFromHereToHere(Vector3 startPoint, Vector3 endPoint, bool trueIfBlieFalseIfGold);
    // Bolts started by the last volley (tests read it).
    int lastVolleySize = 0;

    static Color Blue() { return Color::FromBytes(148, 245, 255); }
    static Color Gold() { return Color::FromBytes(251, 185, 84); }

private:
    void Initiate();
    Routine FireOneBolt(float delay, Vector3 startPoint, Vector3 endPoint, Color colour);
};
