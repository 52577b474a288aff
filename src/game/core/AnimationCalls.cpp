/*
 * Starts or stops an object's Animation, quietly ignoring a missing object or component; starting
 * stops first, so a running clip begins again.
 */
#include "game/core/AnimationCalls.h"

#include "engine/Animation.h"
#include "engine/SceneObject.h"

void StopAndPlayAnimation(SceneObject* holder, const std::string& clip) {
    if (!holder) return;
    if (auto* animation = holder->GetComponent<Animation>()) {
        animation->Stop();
        animation->Play(clip);
    }
}

void StopAnimation(SceneObject* holder) {
    if (!holder) return;
    if (auto* animation = holder->GetComponent<Animation>()) animation->Stop();
}
