/*
 * Drives scene objects and their components through scripted frames and compares what they
 * recorded with exact expectations. Recorder appends its lifecycle calls to one shared list,
 * emptied before each SceneTest, so their order can be compared as a whole. Stepper keeps a log of
 * its own, stamped mostly with the frame count, to show in which frame a routine resumed.
 * Destroyed objects are freed only when a frame ends, so tests call Frames between Destroy and the
 * checks that the object is gone. The last tests cover singletons, which are found or created on
 * demand and read null after destruction or once quitting begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/core/SingletonMono.h"

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string tag = "r";

protected:
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

struct SceneTest : ::testing::Test, EngineFixture {
    // The list outlives each test, so without this a test would start with the entries of the one
    // before, including any made while its engine was torn down.
    SceneTest() { calls.clear(); }
};

TEST_F(SceneTest, LifecycleCallsComeInFixedOrder) {
    SceneObject* object = NewSceneObject("a");
    object->AddComponent<Recorder>();
    Frames(2);
    object->SetActive(false);
    object->SetActive(true);
    Destroy(object);
    Frames(1);
    // Two frames give one Start and two Updates. Switching off and on repeats neither Awake nor
    // Start, and the object marked for destruction still gets its Update in the frame that ends
    // it.
    std::vector<std::string> expected = {"r.Awake",     "r.OnEnable", "r.Start",   "r.Update",    "r.Update",
                                         "r.OnDisable", "r.OnEnable", "r.Update",  "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    SceneObject* parent = NewSceneObject("parent");
    parent->SetActive(false);
    SceneObject* child = NewSceneObject("child", parent);
    // The tag can be set in time for Awake only because the parent is off; the calls then carry
    // "c" instead of the default "r".
    child->AddComponent<Recorder>()->tag = "c";
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // The child's own switch stays on throughout; only its state in the hierarchy follows the
    // parent.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(calls.back(), "c.OnDisable");
}

TEST_F(SceneTest, DestroyedObjectStaysReadableUntilTheFrameEnds) {
    SceneObject* object = NewSceneObject("doomed");
    auto* recorder = object->AddComponent<Recorder>();
    ObjectRef ref(object);
    Ref<Recorder> componentRef(recorder);
    Destroy(object);
    // Still there, still readable.
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->name, "doomed");
    EXPECT_EQ(componentRef->tag, "r");
    EXPECT_TRUE(object->IsDestroyPending());
    Frames(1);
    // From here the raw pointers object and recorder dangle and must not be used; the Refs can
    // still be asked.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(componentRef);
}

TEST_F(SceneTest, DestroyingAParentTakesItsChildren) {
    SceneObject* parent = NewSceneObject("parent");
    // Held by a Ref, since a raw pointer could not show that the child was freed.
    ObjectRef child(NewSceneObject("child", parent));
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(child);
}

// Refs are copied, moved, stored and dropped in every way while their object lives; each that
// is left must read null once the object is freed, and none may disturb the Refs of another.
TEST_F(SceneTest, EveryRefLeftReadsNullOnceItsObjectIsFreed) {
    SceneObject* doomed = NewSceneObject("doomed");
    SceneObject* kept = NewSceneObject("kept");
    auto* recorder = doomed->AddComponent<Recorder>();
    ObjectRef first(doomed);
    ObjectRef copied(first);
    ObjectRef moved(std::move(copied));
    ObjectRef assigned;
    assigned = moved;
    ObjectRef moveAssigned(kept);
    // Assigning over a Ref that already points elsewhere must move it from one object's care to
    // the other's: this one from kept to doomed, turnedAway the opposite way.
    moveAssigned = ObjectRef(doomed);
    ObjectRef turnedAway(doomed);
    turnedAway = ObjectRef(kept);
    Ref<Component> asBase = Ref<Recorder>(recorder);
    std::vector<ObjectRef> grown;
    for (int i = 0; i < 40; ++i) grown.emplace_back(i % 2 ? doomed : kept);  // moved as it grows
    // Even places held kept and odd ones doomed. Erasing seven shifts the rest, so grown[0] is the
    // old place 7, which held doomed and must later read null; hence the (i + 7) % 2 below.
    grown.erase(grown.begin(), grown.begin() + 7);
    {
        // These end before doomed is freed, so the freeing must no longer reach them.
        ObjectRef dropped(doomed);
        ObjectRef droppedCopy = dropped;
    }
    ObjectRef reset(doomed);
    reset.reset();

    for (const ObjectRef* ref : {&first, &moved, &assigned, &moveAssigned}) EXPECT_EQ(ref->get(), doomed);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(reset);
    Destroy(doomed);
    Frames(1);

    for (const ObjectRef* ref : {&first, &moved, &assigned, &moveAssigned}) EXPECT_EQ(ref->get(), nullptr);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(turnedAway.get(), kept);
    for (size_t i = 0; i < grown.size(); ++i) EXPECT_EQ(grown[i].get(), (i + 7) % 2 ? nullptr : kept) << i;
    grown.clear();  // the freed object's Refs leave without touching it
    EXPECT_EQ(turnedAway->name, "kept");
}

TEST_F(SceneTest, WorldPositionFollowsParents) {
    SceneObject* parent = NewSceneObject("parent");
    parent->localPosition = {1, 2, 0};
    parent->localScale = {2, 2, 1};
    SceneObject* child = NewSceneObject("child", parent);
    child->localPosition = {1, 0, 0};
    // The parent's scale doubles the child's offset: 1 + 2 * 1 = 3 across, and 2 + 0 = 2 up.
    EXPECT_FLOAT_EQ(child->position().x, 3);
    EXPECT_FLOAT_EQ(child->position().y, 2);
    parent->localRotation = Quaternion::EulerZ(90);
    // A quarter turn carries the scaled offset (2, 0) to (0, 2), giving (1, 4), near enough for
    // the rounding of the rotation.
    EXPECT_NEAR(child->position().x, 1, 1e-5);
    EXPECT_NEAR(child->position().y, 4, 1e-5);
    // True keeps the world position; with the local one kept instead, y would fall to 0.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->position().y, 4, 1e-5);
    EXPECT_EQ(child->parent(), nullptr);
}

class Stepper : public Component {
public:
    std::vector<std::string> log;
    Routine Waits(float seconds) {
        log.push_back("begin");
        co_await WaitForSeconds(seconds);
        log.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        co_await NextFrame();
        log.push_back("next " + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        log.push_back("end " + std::to_string(Time::frameCount()));
        // Awaiting another routine holds this one until that ends, then goes on in the same frame.
        co_await Inner();
        log.push_back("outer done " + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner " + std::to_string(Time::frameCount()));
    }
};

TEST_F(SceneTest, RoutineWaitsGameSeconds) {
    auto* stepper = NewSceneObject("s")->AddComponent<Stepper>();
    stepper->StartRoutine(stepper->Waits(0.5f));
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"begin"}));  // runs at once up to its wait
    // Half a second is 30 frames of a sixtieth. After 29 the wait must still hold; two more are
    // allowed, because the rounded sum may fall just short of 0.5 at the thirtieth.
    Frames(29, 1.0f / 60.0f);
    EXPECT_EQ(stepper->log.size(), 1u);
    Frames(1, 1.0f / 60.0f);
    Frames(1, 1.0f / 60.0f);
    ASSERT_EQ(stepper->log.size(), 2u);
    EXPECT_EQ(app.scene().runningRoutineCount(), 0u);
}

TEST_F(SceneTest, ZeroSecondWaitEndsNextFrame) {
    auto* stepper = NewSceneObject("s")->AddComponent<Stepper>();
    Frames(1);
    // Started with the frame count at 1: even a wait of zero gives way once and resumes in frame
    // 2, not within the starting call.
    stepper->StartRoutine(stepper->Waits(0));
    EXPECT_EQ(stepper->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(stepper->log.back(), "after 2");
}

TEST_F(SceneTest, FrameEndAndNestedWaits) {
    auto* stepper = NewSceneObject("s")->AddComponent<Stepper>();
    stepper->StartRoutine(stepper->Frames());  // frame 0
    Frames(3);
    // The frame's end comes within frame 1, so Inner starts waiting there and resumes in frame 2.
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"next 1", "end 1", "inner 2", "outer done 2"}));
}

TEST_F(SceneTest, RoutineEndsWhenItsObjectIsSwitchedOff) {
    SceneObject* object = NewSceneObject("s");
    auto* stepper = object->AddComponent<Stepper>();
    stepper->StartRoutine(stepper->Waits(0.1f));
    object->SetActive(false);
    // The routine is dropped by the switching off itself, with no frame in between, and switching
    // on again does not revive it.
    EXPECT_EQ(app.scene().runningRoutineCount(), 0u);
    object->SetActive(true);
    Frames(30);
    EXPECT_EQ(stepper->log, (std::vector<std::string>{"begin"}));
    // A switched-off object starts nothing.
    object->SetActive(false);
    EXPECT_FALSE(stepper->StartRoutine(stepper->Waits(0.1f)));
    EXPECT_TRUE(Log::Contains("routine could not be started"));
}

TEST_F(SceneTest, RoutineEndsWithItsDestroyedObject) {
    SceneObject* object = NewSceneObject("s");
    auto* stepper = object->AddComponent<Stepper>();
    stepper->StartRoutine(stepper->Waits(0.1f));
    Destroy(object);
    Frames(1);
    EXPECT_EQ(app.scene().runningRoutineCount(), 0u);
}

TEST_F(SceneTest, RoutineStoppedByHandle) {
    auto* stepper = NewSceneObject("s")->AddComponent<Stepper>();
    RoutineHandle first = stepper->StartRoutine(stepper->Waits(0.05f));
    stepper->StartRoutine(stepper->Waits(0.05f));
    stepper->StopRoutine(first);
    Frames(10);
    // Both waits are equally long, so the single end shows that the handle stopped its own routine
    // and left the other running.
    EXPECT_EQ(stepper->log.size(), 3u);  // two begins, one end
}

class Manager : public SingletonMono<Manager> {};

TEST_F(SceneTest, SingletonIsFoundOrCreatedOnceAndWarnsAfterDestruction) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    // The name is built from the type's full name, so renaming Manager or moving it to another
    // namespace changes the text expected here and in the log.
    EXPECT_EQ(first->gameObject()->name, "(anonymous namespace)::Manager (Singleton)");
    EXPECT_EQ(Manager::Instance(), first);
    Destroy(first->gameObject());
    Frames(1);
    // Cleared so that the message found below can only come from the next Instance call, which
    // must not create a second manager.
    Log::Clear();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains("[Singleton] Instance '(anonymous namespace)::Manager' already destroyed. Returning null."));
}
}  // namespace

class PlacedManager : public SingletonMono<PlacedManager> {};

TEST(SingletonTest, FindsTheComponentAlreadyInTheScene) {
    EngineFixture fixture;
    SceneObject* holder = NewSceneObject("managers");
    auto* placed = holder->AddComponent<PlacedManager>();
    EXPECT_EQ(PlacedManager::Instance(), placed);
    // The component still exists here; the start of quitting alone makes Instance return null,
    // with the same message as after a destruction.
    fixture.app.scene().BeginQuit();
    EXPECT_EQ(PlacedManager::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains("[Singleton] Instance 'PlacedManager' already destroyed. Returning null."));
}
