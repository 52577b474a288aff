#pragma once
// Small components that let effects clean up after themselves and animations start late,
// without any code of the caller. Each routine stops when its object is switched off.
#include "engine/Component.h"
#include "engine/SceneObject.h"

// Each time the object is enabled: after `delay` seconds, sets the trigger "play" on its Animator.
class AnimateAfterDelay : public Component {
public:
    float delay = 0;

protected:
    void OnEnable() override;

private:
    Routine Run(float wait);
};

// Each time the object is enabled: switches it off after `timer` seconds.
class DisableAfterTimer : public Component {
public:
    float timer = 0.5f;

protected:
    void OnEnable() override;

private:
    Routine Run(float wait);
};

// Each time the object is enabled: after `timer` seconds disables its Animator, leaving the pose.
class DisableAnimatorAfterTimer : public Component {
public:
    float timer = 2;

protected:
    void OnEnable() override;

private:
    Routine Run(float wait);
};

// Once, when the object starts: destroys it after `seconds`.
class KillAfterTimer : public Component {
public:
    float seconds = 5;

protected:
    void Start() override;

private:
    Routine Run(float wait);
};

// Hooks that an animation's events call at its end.
class KillAfterAnimation : public Component {
public:
    // A Ref: the object may be destroyed by something else before the animation ends.
    ObjectRef objectToKill;
    void KillThisObject();
    void KillParent();
    void KillSelectedObject();
    void DisactivateThisObject();
};
