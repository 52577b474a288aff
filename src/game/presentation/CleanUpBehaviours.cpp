/*
 * Timed and event-driven endings for effect objects, plus a delayed animation trigger. OnEnable or
 * Start passes the delay to a routine as a copy, so changing the field later does not affect a
 * wait already running. KillAfterAnimation has no timer and acts at once.
 */
#include "game/presentation/CleanUpBehaviours.h"

#include "engine/Animation.h"

void AnimateAfterDelay::OnEnable() { StartRoutine(Run(delay)); }

Routine AnimateAfterDelay::Run(float wait) {
    co_await WaitForSeconds(wait);
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("play");
}

void DisableAfterTimer::OnEnable() { StartRoutine(Run(timer)); }

Routine DisableAfterTimer::Run(float wait) {
    co_await WaitForSeconds(wait);
    gameObject()->SetActive(false);
}

void DisableAnimatorAfterTimer::OnEnable() { StartRoutine(Run(timer)); }

Routine DisableAnimatorAfterTimer::Run(float wait) {
    // Held as a Ref across the wait, because the Animator may be destroyed meanwhile; the test
    // afterwards then skips it.
    Ref<Animator> animator(GetComponent<Animator>());
    co_await WaitForSeconds(wait);
    if (animator) animator->SetEnabled(false);
}

void KillAfterTimer::Start() { StartRoutine(Run(seconds)); }

Routine KillAfterTimer::Run(float wait) {
    co_await WaitForSeconds(wait);
    Destroy(gameObject());
}

void KillAfterAnimation::KillThisObject() { Destroy(gameObject()); }

void KillAfterAnimation::KillParent() {
    if (SceneObject* parent = gameObject()->parent()) Destroy(parent);
}

void KillAfterAnimation::KillSelectedObject() {
    if (SceneObject* object = objectToKill.get()) Destroy(object);
}

void KillAfterAnimation::DisactivateThisObject() { gameObject()->SetActive(false); }
