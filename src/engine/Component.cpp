/*
 * Keeps a component's enabled and sleeping state, makes the lifecycle calls that switching it
 * brings, and hands its routines to the current scene.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Scene.h"

Component::~Component() {
    if (Scene* scene = Scene::Current()) scene->Unlist(this);
}

void Component::SetSleeping(bool sleeping) {
    if (sleeping_ == sleeping) return;
    sleeping_ = sleeping;
    if (Scene* scene = Scene::Current()) scene->NoteSleeping(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no lifecycle call is made here.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) Scene::NoteChange();
    else Scene::NoteRemoval();
    if (enabled && !enableCalled_) {
        if (!awoken_) {
            // Set before the call, so an Awake that switches the component off and on again does
            // not run twice.
            awoken_ = true;
            Awake();
        }
        enableCalled_ = true;
        // enableCalled_ pairs the calls: OnDisable runs here only after an OnEnable that has not
        // been answered yet.
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Write("ERROR! routine could not be started because the object '" +
                   (gameObject_ ? gameObject_->name : std::string("?")) + "' is switched off");
        return {};
    }
    Scene* scene = Scene::Current();
    if (!scene) return {};
    return scene->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Scene* scene = Scene::Current()) scene->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (Scene* scene = Scene::Current()) scene->StopRoutinesOf(this);
}
