#pragma once
// A behaviour or piece of data on a scene object. Lifecycle calls come in this order:
// Awake (when its object is first active), OnEnable (each time it becomes active and enabled),
// Start (once, before its first Update), Update (each frame while active and enabled),
// FixedUpdate (each fixed step), OnDisable, OnDestroy.
#include <cstdint>
#include <string>

#include "engine/FrameClocks.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class SceneObject;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* gameObject() const { return gameObject_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;

    // Starts a timed routine owned by this component; it runs at once up to its first wait.
    // On a switched-off object nothing starts and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    // Read by the scene for lifecycle bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Quiet frames, for the simulator's clock jump (Scene::SkipQuietFrames). The frame moves the
    // clocks a component lists (ListClocks) just before its Update, and a jump moves them frame by
    // frame the same way; after each frame it asks IsQuiet: would this Update, with the clocks
    // where they are now, do nothing but show what they say (a pose, a fade) or nothing at all?
    // The default false stops every jump while the component ticks, so a new kind of component is
    // never skipped by mistake; a component with only clocks and no Update is quiet. After a jump,
    // CatchUp shows what the clocks say, as the skipped Updates would have left it.
    virtual bool IsQuiet() const { return false; }
    virtual void CatchUp() {}

protected:
    // A component whose Update has nothing to do until something starts it again (an animation
    // with no clip, a sound source with no voice) sleeps: the frame passes over it without a call.
    // Sleep only while Update and its clocks would neither change nor block anything;
    // waking during a frame still gets the Update of that frame if the frame has not passed it yet,
    // just as a call that returns at once would have been followed by one that does the work.
    void SetSleeping(bool sleeping);
    friend class SceneObject;
    friend class Scene;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the component has none, so that the frame stops calling
    // it; overrides do not call them.
    virtual void Update() { hasNoUpdate_ = true; }
    // Names the clocks that run this frame (they may depend on what the component is doing: a
    // press held, the battle screen on); the frame moves them by its time. Overrides do not call
    // the base version, which notes that the component has none.
    virtual void ListClocks(FrameClocks& clocks) {
        (void)clocks;
        hasNoClocks_ = true;
    }
    virtual void FixedUpdate() { hasNoFixedUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    SceneObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool hasNoUpdate_ = false;       // its Update is the base one (known once it has run)
    bool hasNoFixedUpdate_ = false;  // the same for FixedUpdate
    bool hasNoClocks_ = false;       // the same for ListClocks
    bool sleeping_ = false;
    // It has started a routine at some time: only then can switching it off have routines to stop.
    bool hasStartedRoutines_ = false;
    // Where the scene's frame lists hold it, valid while listBuild_ is the scene's latest build.
    static constexpr uint32_t kNotListed = ~uint32_t{0};
    uint32_t listSlot_ = kNotListed;
    uint32_t fixedSlot_ = kNotListed;
    uint64_t listBuild_ = 0;
};

#include "engine/SceneObject.h"

// Inline: the frame asks it of every component on its lists.
inline bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
