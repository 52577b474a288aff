#include "engine/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
// Read by BeginWait, which a routine calls without its scene at hand; there is one scene at a time.
uint64_t gFixedStepCount = 0;
bool gInEndOfFrame = false;
constexpr int kMaxFixedStepsPerFrame = 20;

// The fixed-step clock, for the frame and the clock jump alike: true while another fixed step is
// due in this frame, having taken it off `accumulator`. A frame that falls further behind than
// kMaxFixedStepsPerFrame steps drops the rest.
bool TakeFixedStep(double& accumulator, int& steps) {
    const float step = Time::fixedDeltaTime();
    if (!(step > 0) || !(accumulator >= step)) return false;
    accumulator -= step;
    if (++steps > kMaxFixedStepsPerFrame) {
        accumulator = 0;
        return false;
    }
    return true;
}
}  // namespace

namespace routine_detail {
// Records what the routine waits for. Frame numbers are those of Time::frameCount().
void BeginWait(RoutineState& state, RoutineWait wait, double seconds) {
    state.wait = wait;
    state.frameIssued = Time::frameCount();
    switch (wait) {
        case RoutineWait::Seconds: state.resumeAt = Time::timeAsDouble() + seconds; break;
        case RoutineWait::NextFrame:
        case RoutineWait::QuietFrame: state.resumeAt = static_cast<double>(Time::frameCount() + 1); break;
        case RoutineWait::EndOfFrame:
            state.resumeAt = static_cast<double>(Time::frameCount() + (gInEndOfFrame ? 1 : 0));
            break;
        case RoutineWait::FixedStep: state.resumeAt = static_cast<double>(gFixedStepCount + 1); break;
        case RoutineWait::None: break;
    }
}
}  // namespace routine_detail

Scene::Scene() {
    current_ = this;
    ++generation_;
    Time::Reset();
    gFixedStepCount = 0;
    gInEndOfFrame = false;
}

Scene::~Scene() {
    quitting_ = true;
    // Routine frames go first: they may point at components.
    for (auto& routine : routines_) routine->stopped = true;
    SweepRoutines();
    for (auto& root : roots_) {
        std::vector<Component*> components;
        CollectDestroyed(root.get(), components);
        for (Component* component : components)
            if (component->enableCalled_) {
                component->enableCalled_ = false;
                component->OnDisable();
            }
        for (Component* component : components)
            if (component->awoken_) component->OnDestroy();
    }
    for (auto& routine : routines_) routine->stopped = true;
    SweepRoutines();
    roots_.clear();
    if (current_ == this) current_ = nullptr;
}

// One frame, in this order. Destruction comes last so that everything done during the frame
// still reads the objects it touched, as the game relies on.
void Scene::Frame(float seconds) {
    Time::BeginFrame(seconds);

    if (inputHook_) inputHook_();

    fixedAccumulator_ += Time::deltaTime();
    for (int steps = 0; TakeFixedStep(fixedAccumulator_, steps);) {
        ++gFixedStepCount;
        KeepFrameListsCurrent();
        // Components made during the step wait for the next one, as the list is not rebuilt now.
        const std::vector<Component*>& fixed = fixedUpdateList_;
        for (size_t i = 0, n = fixed.size(); i < n; ++i)
            if (Component* c = fixed[i]; c && !c->hasNoFixedUpdate_ && c->isActiveAndEnabled()) {
                c->FixedUpdate();
                // One found to have the base FixedUpdate leaves the list until its next build.
                if (c->hasNoFixedUpdate_) fixedUpdateList_[i] = nullptr;
            }
        ResumeWaiting(RoutineWait::FixedStep);
    }

    KeepFrameListsCurrent();
    // Every component on the list gets its Start first, then its Update; those made meanwhile
    // wait for the next frame.
    const std::vector<Component*>& ticking = updateList_;
    const size_t count = ticking.size();
    if (!unstarted_.empty()) {
        // By index: a Start may make objects, which waits for the list's next build.
        size_t kept = 0;
        for (size_t i = 0, n = unstarted_.size(); i < n; ++i) {
            Component* c = ticking[unstarted_[i]];
            if (!c || c->started_) continue;
            if (!c->isActiveAndEnabled()) {
                unstarted_[kept++] = unstarted_[i];
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        unstarted_.resize(kept);
    }
    // The awake bits are read afresh for every entry: a component woken by an earlier one's
    // Update is called in this frame. Its clocks move just before its Update.
    FrameClocks frameClocks = FrameClocks::MovingNow(Time::deltaTime());
    for (size_t i = NextAwake(0); i < count; i = NextAwake(i + 1)) {
        Component* c = ticking[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        if (!c->hasNoClocks_) c->ListClocks(frameClocks);
        if (!c->hasNoUpdate_) c->Update();
        // Most listed components (pictures, texts) turn out at their first frame to have neither
        // an Update nor clocks: they stop being visited, as the list's next build leaves them out.
        if (c->hasNoUpdate_ && c->hasNoClocks_) awake_[i / 64] &= ~(uint64_t{1} << (i % 64));
    }

    ResumeWaiting(RoutineWait::Seconds);  // also resumes next-frame waits, in start order

    gInEndOfFrame = true;
    ResumeWaiting(RoutineWait::EndOfFrame);
    gInEndOfFrame = false;

    FlushDestroyQueue();
    SweepRoutines();
}

long Scene::SkipQuietFrames(float seconds, long most, const std::function<bool(double)>& mayEndAt) {
    // A change since the lists were built, or anything queued for destruction, needs a real frame.
    if (most <= 0 || !(seconds > 0) || changesSeenAt_ != changes_ || !destroyQueue_.empty()) return 0;
    const float dt = seconds * Time::timeScale();  // as Time::BeginFrame works it out
    bool fixedWork = false;
    // Routines waiting for game time are due at the first frame that reaches their time (every
    // coming frame is later than the one they began waiting in); the other waits end next frame.
    double soonest = std::numeric_limits<double>::infinity();
    bool quietSteps = false;  // routines whose next step is run inside the jumped frame
    for (const auto& routine : routines_) {
        if (routine->stopped) continue;
        if (routine->state.wait == RoutineWait::Seconds) soonest = std::min(soonest, routine->state.resumeAt);
        else if (routine->state.wait == RoutineWait::FixedStep) fixedWork = true;
        else if (IsQuietStep(*routine)) quietSteps = true;
        else return 0;  // the next frame resumes it
    }
    if (Time::timeAsDouble() + dt >= soonest) return 0;
    auto ticks = [](const Component* c) { return c && c->isActiveAndEnabled(); };
    const size_t count = updateList_.size();
    // The component that ended the last jump most often ends the next one too (the battle's
    // steps, one a frame): asked first, it spares listing every other clock to find that out.
    // Asking it changes nothing, so it may come before the looks below, which also only refuse.
    if (lastRefusalBuild_ == listBuilds_ && lastRefusal_ < count && IsAwake(lastRefusal_))
        if (Component* c = updateList_[lastRefusal_];
            ticks(c) && c->started_ && !c->hasNoUpdate_ && !NextFrameIsQuietFor(c, dt))
            return 0;
    for (uint32_t slot : unstarted_)
        if (Component* c = updateList_[slot]; ticks(c) && !c->started_) return 0;  // its Start is due
    for (Component* c : fixedUpdateList_)
        if (ticks(c) && !c->hasNoFixedUpdate_) fixedWork = true;
    // The clocks that run in these frames (what decides that stays as it is while nothing happens),
    // and the components whose quiet depends on them; the others are asked once. Sleeping
    // components are quiet and their clocks stand still.
    jumpClocks_.Clear();
    jumpWatched_.clear();
    for (size_t i = NextAwake(0); i < count; i = NextAwake(i + 1)) {
        Component* c = updateList_[i];
        if (!ticks(c) || !c->started_) continue;
        if (!c->hasNoUpdate_ && !NextFrameIsQuietFor(c, dt)) {
            NoteRefusal(i);
            return 0;
        }
        if (!c->hasNoClocks_) {
            c->ListClocks(jumpClocks_);
            if (!c->hasNoUpdate_) jumpWatched_.push_back(c);
        }
    }
    // Frame by frame, with the frame's own arithmetic, up to the first frame that is not quiet.
    long frames = 0;
    for (; frames < most; ++frames) {
        const double next = Time::timeAsDouble() + dt;
        if (next >= soonest || !mayEndAt(next)) break;
        if (fixedWork) {  // fixed steps only pass while nothing runs in them
            double accumulator = fixedAccumulator_ + dt;
            int steps = 0;
            if (TakeFixedStep(accumulator, steps)) break;
        }
        jumpClocks_.Save(jumpSaved_);
        jumpClocks_.MoveClocks(dt);
        bool quiet = true;
        for (const Component* c : jumpWatched_)
            if (!c->IsQuiet()) {
                NoteRefusal(c->listSlot_);
                quiet = false;
                break;
            }
        if (!quiet) {
            jumpClocks_.Restore(jumpSaved_);
            break;
        }
        Time::BeginFrame(seconds);
        fixedAccumulator_ += Time::deltaTime();
        for (int steps = 0; TakeFixedStep(fixedAccumulator_, steps);) ++gFixedStepCount;
        jumpClocks_.MoveTheRest(dt);
        // The frame's routine pass: only quiet steps are waiting. One that waits for anything
        // else afterwards ends the jump with this frame, as do news of the scene.
        if (quietSteps && !RunQuietSteps()) {
            ++frames;
            break;
        }
    }
    jumpClocks_.Clear();
    SweepRoutines();
    if (frames == 0) return 0;
    for (size_t i = NextAwake(0); i < count; i = NextAwake(i + 1))
        if (Component* c = updateList_[i]; ticks(c) && c->started_ && !c->hasNoUpdate_) c->CatchUp();
    return frames;
}

SceneObject* Scene::CreateRoot(const std::string& name) {
    NoteChange();
    roots_.push_back(std::make_unique<SceneObject>(name));
    return roots_.back().get();
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == object) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

// What a walk over the switched-on objects would collect now, for both lists at once: the
// enabled, awoken components, leaving out those known to have nothing to do (for Update: started,
// with the base Update; for FixedUpdate: with the base FixedUpdate).
void Scene::BuildFrameLists() {
    updateList_.clear();
    fixedUpdateList_.clear();
    awake_.clear();
    unstarted_.clear();
    ++listBuilds_;
    for (size_t i = 0; i < roots_.size(); ++i) ListBranch(roots_[i].get());
    listsBuiltAt_ = listChanges_;
}

void Scene::KeepFrameListsCurrent() {
    if (listsBuiltAt_ != listChanges_) BuildFrameLists();
    changesSeenAt_ = changes_;
}

// A component's slot is only trusted where this scene's list holds that very component: one of
// another scene (freed while a newer one is current) never touches this one's lists.
bool Scene::HoldsInUpdateList(const Component* component) const {
    return component->listBuild_ == listBuilds_ && component->listSlot_ < updateList_.size() &&
           updateList_[component->listSlot_] == component;
}

void Scene::NoteSleeping(const Component* component) {
    if (!HoldsInUpdateList(component)) return;  // its next build reads the flag
    uint32_t slot = component->listSlot_;
    uint64_t bit = uint64_t{1} << (slot % 64);
    if (component->sleeping_) awake_[slot / 64] &= ~bit;
    else awake_[slot / 64] |= bit;
}

void Scene::Unlist(const Component* component) {
    if (component->listBuild_ != listBuilds_) return;
    if (HoldsInUpdateList(component)) {
        updateList_[component->listSlot_] = nullptr;
        awake_[component->listSlot_ / 64] &= ~(uint64_t{1} << (component->listSlot_ % 64));
    }
    const uint32_t fixed = component->fixedSlot_;
    if (fixed < fixedUpdateList_.size() && fixedUpdateList_[fixed] == component) fixedUpdateList_[fixed] = nullptr;
}

bool Scene::IsAwake(size_t slot) const { return (awake_[slot / 64] >> (slot % 64)) & 1; }

void Scene::NoteRefusal(size_t slot) {
    lastRefusal_ = slot;
    lastRefusalBuild_ = listBuilds_;
}

bool Scene::ListBranch(SceneObject* object) {
    // Nothing under a switched-off object is listed; switching it on marks its parents as no
    // longer quiet (SceneObject::SetActive).
    if (!object->activeInHierarchy_) return true;
    // Nothing in a quiet branch is ever listed, whatever is switched or enabled in it.
    if (object->quietBranch_) return true;
    bool quiet = true;
    for (const auto& c : object->components_) {
        if (c->awoken_ && c->started_ && c->hasNoUpdate_ && c->hasNoClocks_ && c->hasNoFixedUpdate_) continue;
        quiet = false;
        if (!c->enabled_ || !c->awoken_) continue;
        c->listBuild_ = listBuilds_;
        c->listSlot_ = c->fixedSlot_ = Component::kNotListed;
        if (!(c->started_ && c->hasNoUpdate_ && c->hasNoClocks_)) {
            const uint32_t slot = static_cast<uint32_t>(updateList_.size());
            updateList_.push_back(c.get());
            c->listSlot_ = slot;
            if (slot % 64 == 0) awake_.push_back(0);
            if (!c->sleeping_) awake_.back() |= uint64_t{1} << (slot % 64);
            if (!c->started_) unstarted_.push_back(slot);
        }
        if (!c->hasNoFixedUpdate_) {
            c->fixedSlot_ = static_cast<uint32_t>(fixedUpdateList_.size());
            fixedUpdateList_.push_back(c.get());
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i)
        if (!ListBranch(object->children_[i].get())) quiet = false;
    object->quietBranch_ = quiet;
    return quiet;
}

void Scene::QueueDestroy(Object* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::FlushDestroyQueue() {
    // OnDisable and OnDestroy may queue more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : batch)
            if (Object* object = ref.get()) DestroyNow(object);
    }
}

void Scene::CollectDestroyed(SceneObject* object, std::vector<Component*>& components) {
    for (const auto& c : object->components_) components.push_back(c.get());
    for (const auto& child : object->children_) CollectDestroyed(child.get(), components);
}

void Scene::DestroyNow(Object* object) {
    if (auto* component = dynamic_cast<Component*>(object)) {
        Ref<Component> alive(component);
        if (component->enableCalled_) {
            component->enableCalled_ = false;
            component->OnDisable();
        }
        if (alive && component->awoken_) component->OnDestroy();
        StopRoutinesOf(component);
        SweepRoutines();
        if (!alive) return;
        SceneObject* holder = component->gameObject_;
        auto& list = holder->components_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == component) {
                list.erase(it);
                break;
            }
        holder->ForgetLookups();
        NoteRemoval();
        return;
    }
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    if (!sceneObject) return;
    ObjectRef alive(sceneObject);
    std::vector<Component*> components;
    CollectDestroyed(sceneObject, components);
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (auto& ref : refs)
        if (Component* c = ref.get(); c && c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    for (auto& ref : refs)
        if (Component* c = ref.get(); c && c->awoken_) c->OnDestroy();
    for (auto& ref : refs)
        if (Component* c = ref.get()) StopRoutinesOf(c);
    SweepRoutines();
    if (!alive) return;
    NoteRemoval();
    if (SceneObject* parent = sceneObject->parent_) {
        auto& siblings = parent->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == sceneObject) {
                auto owned = std::move(*it);
                siblings.erase(it);
                owned.reset();
                return;
            }
    } else {
        DetachRoot(sceneObject).reset();
    }
}

RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner) owner->hasStartedRoutines_ = true;
    auto entry = std::make_unique<RunningRoutine>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->ownerRef = Ref<Component>(owner);
    entry->root = routine.Release();
    entry->root.promise().state = &entry->state;
    entry->state.leaf = entry->root;
    RunningRoutine* raw = entry.get();
    routines_.push_back(std::move(entry));
    Resume(*raw);
    return RoutineHandle{raw->id};
}

void Scene::Resume(RunningRoutine& routine) {
    if (routine.stopped || routine.running) return;
    if (!routine.ownerRef) {
        routine.stopped = true;
        return;
    }
    routine.running = true;
    routine.state.wait = RoutineWait::None;
    routine.state.leaf.resume();
    routine.running = false;
    if (routine.state.error) {
        try {
            std::rethrow_exception(routine.state.error);
        } catch (const std::exception& e) {
            Log::Write(std::string("ERROR! a timed routine ended with an error: ") + e.what());
        } catch (...) {
            Log::Write("ERROR! a timed routine ended with an error");
        }
        routine.stopped = true;
    }
    if (routine.state.done) routine.stopped = true;
}

// Resumes every routine whose wait of this kind is over. Seconds and next-frame waits are both
// resumed in the frame's routine pass. Routines started during the pass wait for a later one.
void Scene::ResumeWaiting(RoutineWait kind) {
    const uint64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RunningRoutine* routine = routines_[i].get();
        if (routine->stopped || routine->running) continue;
        const RoutineState& state = routine->state;
        bool due = false;
        switch (kind) {
            case RoutineWait::Seconds:
                due = (state.wait == RoutineWait::Seconds && state.frameIssued < frame && now >= state.resumeAt) ||
                      ((state.wait == RoutineWait::NextFrame || state.wait == RoutineWait::QuietFrame) &&
                       static_cast<double>(frame) >= state.resumeAt);
                break;
            case RoutineWait::EndOfFrame:
                due = state.wait == RoutineWait::EndOfFrame && static_cast<double>(frame) >= state.resumeAt;
                break;
            case RoutineWait::FixedStep:
                due = state.wait == RoutineWait::FixedStep &&
                      static_cast<double>(gFixedStepCount) >= state.resumeAt;
                break;
            default: break;
        }
        if (due) Resume(*routine);
    }
    SweepRoutines();
}

// A first look at the coming frame with only the component's own clocks moved: most refusals
// (a battle step due next frame) are found here, before every clock is listed.
bool Scene::NextFrameIsQuietFor(Component* c, float dt) {
    if (c->hasNoClocks_) return c->IsQuiet();
    ownClocks_.Clear();
    c->ListClocks(ownClocks_);
    ownClocks_.Save(jumpSaved_);
    ownClocks_.MoveClocks(dt);
    const bool quiet = c->IsQuiet();
    ownClocks_.Restore(jumpSaved_);
    return quiet;
}

bool Scene::IsQuietStep(const RunningRoutine& routine) {
    return routine.state.wait == RoutineWait::QuietFrame && !routine.running &&
           routine.state.leaf.address() == routine.root.address();
}

bool Scene::RunQuietSteps() {
    const uint64_t changes = changes_;
    const size_t routineCount = routines_.size();
    const double frame = static_cast<double>(Time::frameCount());
    bool stillQuiet = true;
    for (size_t i = 0, count = routines_.size(); i < count && i < routines_.size(); ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.stopped || routine.running || routine.state.wait != RoutineWait::QuietFrame ||
            frame < routine.state.resumeAt)
            continue;
        Resume(routine);
        if (!routine.stopped && !IsQuietStep(routine)) stillQuiet = false;
    }
    return stillQuiet && changes == changes_ && destroyQueue_.empty() && routines_.size() == routineCount;
}

void Scene::StopRoutine(RoutineHandle handle) {
    for (auto& routine : routines_)
        if (routine->id == handle.id) routine->stopped = true;
}

void Scene::StopRoutinesOf(const Component* owner) {
    // Only a component that ever started a routine can own one; most never did, and the scene's
    // every routine would be looked at for each.
    if (!owner || !owner->hasStartedRoutines_) return;
    for (auto& routine : routines_)
        if (routine->owner == owner) routine->stopped = true;
}

size_t Scene::runningRoutineCount() const {
    size_t n = 0;
    for (const auto& routine : routines_)
        if (!routine->stopped) ++n;
    return n;
}

// Frees the frames of stopped routines that are not on the call stack right now.
void Scene::SweepRoutines() {
    // Most sweeps find nothing to free; the partition below would still take a buffer.
    if (std::none_of(routines_.begin(), routines_.end(), [](const auto& r) { return r->stopped && !r->running; })) return;
    auto dead = std::stable_partition(routines_.begin(), routines_.end(), [](const auto& r) {
        return !r->stopped || r->running;
    });
    std::vector<std::unique_ptr<RunningRoutine>> finished(std::make_move_iterator(dead),
                                                          std::make_move_iterator(routines_.end()));
    routines_.erase(dead, routines_.end());
    for (auto& routine : finished) routine->root.destroy();
}
