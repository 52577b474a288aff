/*
 * Steers its object each frame towards a point fixed at launch, and destroys it on arrival or
 * timeout; until LaunchParticle is called, Update does nothing.
 */
#include "game/presentation/GuidedParticleWithTarget.h"

#include "engine/Time.h"

void GuidedParticleWithTarget::LaunchParticle(Vector3 startingDirection, float startingSpeed, SceneObject* targetObject) {
    if (!targetObject) return;
    Vector3 target = targetObject->position();
    // Stored as a point, so the flight goes on even if the target object moves or is destroyed.
    targetposition = {target.x, target.y, -1};
    currentSpeed = startingSpeed;
    currentDirection = startingDirection.normalized();
    existanceTimer = 0;
    isInitiated = true;
}

void GuidedParticleWithTarget::Update() {
    if (!isInitiated) return;
    float dt = Time::deltaTime();
    existanceTimer += dt;
    Vector3 position = gameObject()->position();
    if (Vector3::Distance(position, targetposition) < 0.4f || existanceTimer > 1.5f) {
        isInitiated = false;
        Destroy(gameObject());
        return;
    }
    gameObject()->SetPosition(position + currentDirection * (currentSpeed * dt));
    // The pull grows with distance, since the offset is not normalized: far targets turn the
    // flight harder than near ones.
    currentDirection = (currentDirection + (targetposition - gameObject()->position()) * (2 * dt)).normalized();
    currentSpeed += 10 * dt;
}
