#pragma once
// The one scene: its root objects, the destroy queue, the running routines, and the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/FrameClocks.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TextFonts.h"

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

    // Runs one frame of `seconds` (unscaled), in this order: the input hook, the fixed steps
    // that game time calls for (FixedUpdate, then fixed-step routines, for each step), Start of
    // components not yet started, Update, routines waiting for seconds or the next frame,
    // end-of-frame routines, then the destroy queue.
    void Frame(float seconds);
    // The headless clock: jumps over up to `most` frames of `seconds` in which, frame by frame,
    // nothing would happen but clocks moving (no routine due, no input, no object made, switched or
    // destroyed, every ticking component quiet, see Component::IsQuiet), and returns how many.
    // Game time, frame count and every component's clocks end exactly where as many frames would
    // have left them. A frame is jumped only if `mayEndAt` accepts the game time after it. The caller
    // runs a real frame after a jump and before looking at the scene, and provides settled input.
    long SkipQuietFrames(float seconds, long most, const std::function<bool(double)>& mayEndAt);
    // Called before the frame's Updates with the frame's input; the engine routes it.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    SceneObject* CreateRoot(const std::string& name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // Every object in scene order (depth first, parents before children). `visit` takes a
    // SceneObject*; when it returns bool, false ends the walk.
    template <class Visit>
    void ForEachObject(Visit&& visit) const;
    // The same, leaving out switched-off objects and everything under them.
    template <class Visit>
    void ForEachActiveObject(Visit&& visit) const;

    // Something the frame's lists depend on changed: an object was made, moved or switched on,
    // or a component added or enabled.
    static void NoteChange() {
        ++changes_;
        ++listChanges_;
    }
    // Something left the frame: an object was switched off or destroyed, a component disabled or
    // removed. The lists are kept (the frame passes over what left them), kept answers are not.
    static void NoteRemoval() { ++changes_; }
    // Counts those changes, so that answers worked out from the scene's shape can be kept.
    static uint64_t ChangeCount() { return changes_; }

    void QueueDestroy(Object* object);
    // Frees everything queued for destruction now (the frame does this at its end).
    void FlushDestroyQueue();
    // The application is quitting: single instances stop handing themselves out.
    bool isQuitting() const { return quitting_; }
    void BeginQuit() { quitting_ = true; }

    // The fonts the frame's texts are drawn with; none means the back end's own choice.
    std::shared_ptr<const TextFonts> textFonts;

    // A listed component fell asleep or woke (Component::SetSleeping).
    void NoteSleeping(const Component* component);
    // A listed component is being freed: its places on the frame's lists are emptied.
    void Unlist(const Component* component);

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
    void BuildFrameLists();
    // Builds the lists again if something may have come into them since the last build.
    void KeepFrameListsCurrent();
    // Adds a switched-on branch's listed components; true if the branch is quiet.
    bool ListBranch(SceneObject* object);
    bool HoldsInUpdateList(const Component* component) const;
    // The first awake entry of the update list at or after `from`, or the list's size. Inline:
    // every frame asks it once for each awake component.
    size_t NextAwake(size_t from) const {
        size_t word = from / 64;
        const size_t words = awake_.size();
        if (word >= words) return updateList_.size();
        uint64_t bits = awake_[word] & (~uint64_t{0} << (from % 64));
        while (!bits) {
            if (++word >= words) return updateList_.size();
            bits = awake_[word];
        }
        return word * 64 + static_cast<size_t>(__builtin_ctzll(bits));
    }
    bool IsAwake(size_t slot) const;
    // The update list entry whose coming frame was not quiet at the last jump's try.
    void NoteRefusal(size_t slot);
    template <class Visit>
    static bool Walk(SceneObject* object, Visit& visit, bool activeOnly);
    void Resume(RunningRoutine& routine);
    // Whether the coming frame is quiet for this component, its own clocks moved (and put back).
    bool NextFrameIsQuietFor(Component* component, float deltaTime);
    // Waits for the next frame with a quiet step (NextQuietFrame), as the routine's own root.
    static bool IsQuietStep(const RunningRoutine& routine);
    // A jumped frame's routine pass, for quiet steps; false if the jump must end with this frame.
    bool RunQuietSteps();
    void ResumeWaiting(RoutineWait kind);
    void SweepRoutines();
    void DestroyNow(Object* object);
    void CollectDestroyed(SceneObject* object, std::vector<Component*>& components);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* object);
    void AdoptRoot(std::unique_ptr<SceneObject> object);

    static inline Scene* current_ = nullptr;
    static inline uint64_t generation_ = 0;
    static inline uint64_t changes_ = 0;
    static inline uint64_t listChanges_ = 0;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    uint64_t nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool quitting_ = false;
    // The components a frame calls, in scene order, kept between frames and built again only
    // after NoteChange: walking every object of the scene each frame was most of the frame.
    // Plain pointers: a component leaves them as it is freed (Unlist).
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedUpdateList_;
    uint64_t listsBuiltAt_ = ~uint64_t{0};  // listChanges_ at the last build
    // changes_ where the frame last built or kept its lists: the clock jump needs a real frame
    // after any change since.
    uint64_t changesSeenAt_ = ~uint64_t{0};
    // One bit per update list entry, set while the component is awake: most listed components
    // (animations between clips, silent sound sources) sleep most of the time.
    std::vector<uint64_t> awake_;
    // The entries not yet started when the list was built, in list order: the Start pass and the
    // clock jump only need to look at these.
    std::vector<uint32_t> unstarted_;
    // Numbers every list build of every scene, so that a component's slot is never read against
    // another build's list.
    static inline uint64_t listBuilds_ = 0;
    std::function<void()> inputHook_;
    // Reused by every jump, so that listing clocks allocates nothing.
    FrameClocks jumpClocks_ = FrameClocks::Listing();
    FrameClocks ownClocks_ = FrameClocks::Listing();
    std::vector<Component*> jumpWatched_;
    size_t lastRefusal_ = 0;
    uint64_t lastRefusalBuild_ = 0;  // listBuilds_ when lastRefusal_ was noted
    std::vector<float> jumpSaved_;
};

// The walks need the whole SceneObject; either header gives both.
#include "engine/SceneObject.h"

template <class Visit>
bool Scene::Walk(SceneObject* object, Visit& visit, bool activeOnly) {
    if (activeOnly && !object->activeInHierarchy_) return true;
    if constexpr (std::is_same_v<decltype(visit(object)), bool>) {
        if (!visit(object)) return false;
    } else {
        visit(object);
    }
    // By index: a visit may add children.
    for (size_t i = 0; i < object->children_.size(); ++i)
        if (!Walk(object->children_[i].get(), visit, activeOnly)) return false;
    return true;
}

template <class Visit>
void Scene::ForEachObject(Visit&& visit) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (!Walk(roots_[i].get(), visit, false)) return;
}

template <class Visit>
void Scene::ForEachActiveObject(Visit&& visit) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (!Walk(roots_[i].get(), visit, true)) return;
}
