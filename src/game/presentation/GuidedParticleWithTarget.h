#pragma once
// A homing sparkle: launched in a direction, it turns towards its target, speeds up, and goes
// once it is near the target or has flown 1.5 s.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"

class GuidedParticleWithTarget : public Component {
public:
    SpriteRenderer* goldSpriteRenderer = nullptr;
    Vector3 targetposition;
    float currentSpeed = 0;
    Vector3 currentDirection;
    float existanceTimer = 0;
    bool isInitiated = false;

    void LaunchParticle(Vector3 startingDirection, float startingSpeed, SceneObject* targetObject);

protected:
    void Update() override;
};
