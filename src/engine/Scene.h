#pragma once
// The one scene: its root objects, the destroy queue, the running routines, and the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

class Component;
class SceneObject;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being run; there is at most one at a time.
    static Scene* Current() { return current_; }
    // Changes each time a new scene is made, so cached single instances know to look again.
    static uint64_t Generation() { return generation_; }

    // Runs one frame of `seconds` (unscaled): fixed steps, input, Start and Update,
    // routines, end-of-frame routines, then the destroy queue.
    void Frame(float seconds);
    // Called before the frame's Updates with the frame's input; the engine routes it.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    SceneObject* CreateRoot(const std::string& name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // Every object in scene order (depth first, parents before children).
    void ForEachObject(const std::function<void(SceneObject*)>& visit) const;

    void QueueDestroy(Object* object);
    // Frees everything queued for destruction now (the frame does this at its end).
    void FlushDestroyQueue();
    // The application is quitting: single instances stop handing themselves out.
    bool isQuitting() const { return quitting_; }
    void BeginQuit() { quitting_ = true; }

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    size_t runningRoutineCount() const;

private:
    friend class SceneObject;
    struct RunningRoutine {
        uint64_t id;
        Component* owner;
        Ref<Component> ownerRef;
        Routine::Handle root;
        RoutineState state;
        bool stopped = false;
        bool running = false;
    };
    void Resume(RunningRoutine& routine);
    void ResumeWaiting(RoutineWait kind);
    void SweepRoutines();
    void DestroyNow(Object* object);
    void CollectDestroyed(SceneObject* object, std::vector<Component*>& components);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* object);
    void AdoptRoot(std::unique_ptr<SceneObject> object);

    static inline Scene* current_ = nullptr;
    static inline uint64_t generation_ = 0;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    uint64_t nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool quitting_ = false;
    bool inEndOfFrame_ = false;
    std::function<void()> inputHook_;
};
