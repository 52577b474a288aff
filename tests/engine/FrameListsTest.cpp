// The frame keeps lists and answers between frames (who is switched on, who gets Update and
// FixedUpdate, which component of a type an object holds); these tests change the scene in every
// way the game does and check that the kept answers equal those of a fresh look.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFixture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/core/SingletonMono.h"
#include "game/presentation/CleanUpBehaviours.h"

namespace {
std::vector<std::string> calls;

class Ticker : public Component {
public:
    std::string tag = "t";
    // What the ticker does in its own Update, after recording it.
    std::function<void(Ticker&)> onUpdate;
    bool recordFixedSteps = false;

protected:
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override {
        if (recordFixedSteps) calls.push_back(tag + ".Fixed");
    }
};

// Has neither Update nor FixedUpdate; only Start is seen.
class Quiet : public Component {
protected:
    void Start() override { calls.push_back("quiet.Start"); }
};

struct FrameLists : ::testing::Test, EngineFixture {
    FrameLists() { calls.clear(); }
    Ticker* AddTicker(SceneObject* object, const std::string& tag) {
        auto* ticker = object->AddComponent<Ticker>();
        ticker->tag = tag;
        return ticker;
    }
};

// A walk up the parents, as the flag was once computed on every call.
bool ActiveByWalkingUp(const SceneObject* object) {
    for (; object; object = object->parent())
        if (!object->activeSelf()) return false;
    return true;
}

TEST_F(FrameLists, ActiveInHierarchyAgreesWithTheParentsAfterEveryChange) {
    std::mt19937 random(12345);
    std::vector<SceneObject*> objects{NewSceneObject("root")};
    for (int step = 0; step < 3000; ++step) {
        SceneObject* object = objects[random() % objects.size()];
        switch (random() % 4) {
            case 0: objects.push_back(NewSceneObject("o" + std::to_string(step), random() % 5 ? object : nullptr)); break;
            case 1:
            case 2: object->SetActive(!object->activeSelf()); break;
            case 3: {
                SceneObject* parent = random() % 6 ? objects[random() % objects.size()] : nullptr;
                if (parent != object && !(parent && parent->IsChildOf(object))) object->SetParent(parent);
                break;
            }
        }
        for (SceneObject* each : objects) ASSERT_EQ(each->activeInHierarchy(), ActiveByWalkingUp(each)) << "step " << step;
    }
}

// OnDisable of a child reads the flags while its parent is being switched off.
class ReadsFlagsWhenSwitched : public Component {
public:
    std::vector<bool> seen;

protected:
    void OnDisable() override {
        seen.push_back(gameObject()->activeInHierarchy());
        seen.push_back(gameObject()->parent()->activeInHierarchy());
    }
};

TEST_F(FrameLists, CallbacksOfASwitchedOffParentSeeTheNewFlags) {
    SceneObject* parent = NewSceneObject("parent");
    SceneObject* child = NewSceneObject("child", parent);
    auto* reader = child->AddComponent<ReadsFlagsWhenSwitched>();
    parent->SetActive(false);
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, false}));
}

TEST_F(FrameLists, UpdateFollowsChangesMadeBetweenAndDuringFrames) {
    SceneObject* a = NewSceneObject("a");
    SceneObject* b = NewSceneObject("b");
    AddTicker(a, "a");
    Ticker* tb = AddTicker(b, "b");
    b->AddComponent<Quiet>();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "quiet.Start", "a.Update", "b.Update"}));

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> nextFrame;
    };
    SceneObject* c = nullptr;
    const std::vector<Case> cases = {
        {"nothing changes", [] {}, {"a.Update", "b.Update"}},
        {"a component is disabled", [&] { tb->SetEnabled(false); }, {"a.Update"}},
        {"it is enabled again", [&] { tb->SetEnabled(true); }, {"a.Update", "b.Update"}},
        {"an object is switched off", [&] { a->SetActive(false); }, {"b.Update"}},
        {"it is switched on again", [&] { a->SetActive(true); }, {"a.Update", "b.Update"}},
        {"an object moves under a later one", [&] { a->SetParent(b); }, {"b.Update", "a.Update"}},
        {"a new object comes last", [&] { c = NewSceneObject("c"); AddTicker(c, "c"); },
         {"c.Start", "b.Update", "a.Update", "c.Update"}},
        {"an object is destroyed (at the frame's end)", [&] { Destroy(b); }, {"b.Update", "a.Update", "c.Update"}},
        {"the frame after", [] {}, {"c.Update"}},
        {"a component is destroyed (at the frame's end)", [&] { Destroy(c->GetComponent<Ticker>()); }, {"c.Update"}},
        {"the frame after that", [] {}, {}},
    };
    for (const Case& each : cases) {
        calls.clear();
        each.change();
        Frames(1);
        EXPECT_EQ(calls, each.nextFrame) << each.what;
    }
}

TEST_F(FrameLists, ChangesDuringUpdateTakeEffectAsAFreshWalkWouldSee) {
    SceneObject* first = NewSceneObject("first");
    SceneObject* second = NewSceneObject("second");
    Ticker* t1 = AddTicker(first, "1");
    AddTicker(second, "2");
    Frames(1);
    calls.clear();
    // The first switches the second off and makes a third: the second is skipped at once, the
    // third waits for the next frame.
    t1->onUpdate = [&](Ticker& self) {
        second->SetActive(false);
        AddTicker(NewSceneObject("third"), "3");
        self.onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.Update"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"3.Start", "1.Update", "3.Update"}));
}

TEST_F(FrameLists, FixedUpdateRunsEachFixedStepForEnabledComponentsOnly) {
    Time::SetFixedDeltaTime(0.02f);
    SceneObject* object = NewSceneObject("o");
    Ticker* ticker = AddTicker(object, "t");
    ticker->recordFixedSteps = true;
    object->AddComponent<Quiet>();
    Frames(1, 0.05f);  // two fixed steps, then Start and Update
    EXPECT_EQ(calls, (std::vector<std::string>{"t.Fixed", "t.Fixed", "t.Start", "quiet.Start", "t.Update"}));
    calls.clear();
    ticker->SetEnabled(false);
    Frames(1, 0.05f);
    EXPECT_TRUE(calls.empty());
}

struct Shape : Component {};
struct Round : Shape {};
struct Square : Shape {};
// An interface that is not a component: found by a cross cast.
struct Named {
    virtual ~Named() = default;
};
struct Labelled : Component, Named {};

TEST_F(FrameLists, GetComponentFindsTheFirstMatchAfterTheListChanges) {
    SceneObject* object = NewSceneObject("o");
    EXPECT_EQ(object->GetComponent<Shape>(), nullptr);
    auto* round = object->AddComponent<Round>();
    EXPECT_EQ(object->GetComponent<Shape>(), round);
    EXPECT_EQ(object->GetComponent<Square>(), nullptr);
    auto* square = object->AddComponent<Square>();
    EXPECT_EQ(object->GetComponent<Shape>(), round);
    EXPECT_EQ(object->GetComponent<Square>(), square);
    EXPECT_EQ(object->GetComponent<Named>(), nullptr);
    auto* labelled = object->AddComponent<Labelled>();
    EXPECT_EQ(object->GetComponent<Named>(), static_cast<Named*>(labelled));
    Destroy(round);
    EXPECT_EQ(object->GetComponent<Shape>(), round);  // still readable until the frame ends
    Frames(1);
    EXPECT_EQ(object->GetComponent<Shape>(), square);
    EXPECT_EQ(object->GetComponent<Round>(), nullptr);
}

// Its Awake asks for the instance that is being made.
class SelfAskingManager : public SingletonMono<SelfAskingManager> {
public:
    SelfAskingManager* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = Instance(); }
};

TEST_F(FrameLists, ASingletonWhoseAwakeAsksForItselfIsMadeOnce) {
    SelfAskingManager* made = SelfAskingManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(SelfAskingManager::Instance(), made);
    int holders = 0;
    app.scene().ForEachObject([&](SceneObject* object) { holders += object->GetComponent<SelfAskingManager>() != nullptr; });
    EXPECT_EQ(holders, 1);
}

static_assert(std::is_convertible_v<Ref<Round>, Ref<Shape>>, "a Ref converts up to a base");
static_assert(std::is_convertible_v<Ref<Round>, Ref<Component>>, "a Ref converts up to a base");
static_assert(!std::is_convertible_v<Ref<Shape>, Ref<Round>>, "a Ref does not convert down unchecked");
static_assert(!std::is_convertible_v<Ref<Round>, Ref<Square>>, "a Ref does not convert sideways");

TEST_F(FrameLists, AKillHookWhoseTargetIsAlreadyGoneDoesNothing) {
    SceneObject* target = NewSceneObject("target");
    auto* hooks = NewSceneObject("hooks")->AddComponent<KillAfterAnimation>();
    hooks->objectToKill = target;
    Destroy(target);
    Frames(1);
    EXPECT_FALSE(hooks->objectToKill);
    hooks->KillSelectedObject();  // the object was freed: nothing is touched
    Frames(1);
    EXPECT_TRUE(hooks->gameObject()->activeInHierarchy());
}
}  // namespace

// Work under a switched-off parent (new children, components, switches, enabling) leaves the
// kept lists as they are; once the parent is switched on, the frame sees all of it.
TEST_F(FrameLists, ChangesUnderASwitchedOffParentWaitForItToBeSwitchedOn) {
    SceneObject* hidden = NewSceneObject("hidden");
    hidden->SetActive(false);
    Frames(1);
    const uint64_t before = Scene::ChangeCount();
    SceneObject* child = NewSceneObject("child", hidden);
    Ticker* ticker = AddTicker(child, "c");
    child->SetActive(false);
    child->SetActive(true);
    ticker->SetEnabled(false);
    ticker->SetEnabled(true);
    EXPECT_EQ(Scene::ChangeCount(), before);
    Frames(1);
    EXPECT_TRUE(calls.empty());
    hidden->SetActive(true);
    EXPECT_NE(Scene::ChangeCount(), before);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Start", "c.Update"}));
}

// A branch whose components have all started and do nothing each frame is passed over by the
// frame's walk; a component or child that comes into it later, however deep, is seen.
TEST_F(FrameLists, AQuietBranchStillSeesWhatIsAddedToIt) {
    SceneObject* root = NewSceneObject("root");
    SceneObject* middle = NewSceneObject("middle", root);
    SceneObject* leaf = NewSceneObject("leaf", middle);
    root->AddComponent<Quiet>();
    leaf->AddComponent<Quiet>();
    Frames(3);  // started, then known to have no Update
    calls.clear();
    AddTicker(leaf, "added");
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"added.Start", "added.Update"}));

    // A branch with a ticker moved under the quiet one, and a new child of it.
    SceneObject* other = NewSceneObject("other");
    AddTicker(other, "moved");
    Frames(3);
    calls.clear();
    other->SetParent(middle);
    SceneObject* newChild = NewSceneObject("new", leaf);
    AddTicker(newChild, "new");
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"new.Start", "added.Update", "new.Update", "moved.Update"}));
}

// Switched-off children leave a branch quiet; switching one on, directly or by switching on a
// parent after the child was switched on beneath it, brings its tickers back.
TEST_F(FrameLists, AQuietBranchSeesChildrenThatAreSwitchedOn) {
    SceneObject* root = NewSceneObject("root");
    root->AddComponent<Quiet>();
    SceneObject* off = NewSceneObject("off", root);
    SceneObject* deep = NewSceneObject("deep", off);
    AddTicker(deep, "deep");
    deep->SetActive(false);
    off->SetActive(false);
    Frames(3);
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    deep->SetActive(true);  // still under a switched-off parent
    Frames(1);
    EXPECT_TRUE(calls.empty());
    off->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"deep.Start", "deep.Update"}));
    deep->SetActive(false);
    Frames(2);
    calls.clear();
    deep->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"deep.Update"}));
}

namespace {
// Sleeps when told to; wakes itself or is woken by another component.
class Sleeper : public Component {
public:
    std::string tag;
    bool sleepAfterUpdate = false;
    void Wake() { SetSleeping(false); }
    void Sleep() { SetSleeping(true); }

protected:
    void Update() override {
        calls.push_back(tag + ".Update");
        if (sleepAfterUpdate) SetSleeping(true);
    }
};
}  // namespace

// A sleeping component is passed over; one woken during the frame by a component before it in the
// list gets this frame's Update, one woken from behind gets the next. More than 64 components on
// the list cover the second word of the frame's awake bits, and a sleep outlasts a list build.
TEST_F(FrameLists, SleepingComponentsAreSkippedAndWakeInTheFrameOrder) {
    std::vector<Sleeper*> sleepers;
    for (int i = 0; i < 70; ++i) {
        auto* sleeper = NewSceneObject("s" + std::to_string(i))->AddComponent<Sleeper>();
        sleeper->tag = std::to_string(i);
        sleeper->sleepAfterUpdate = true;
        sleepers.push_back(sleeper);
    }
    Ticker* early = AddTicker(NewSceneObject("early"), "early");
    early->gameObject()->SetParent(sleepers[0]->gameObject());  // right after sleeper 0 in scene order
    Frames(1);  // every sleeper updates once, then sleeps
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "69.Update"), 1);
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "early.Update"}));

    // Woken from before it: this frame. Woken from behind (sleeper 0 comes before the ticker): next.
    early->onUpdate = [&](Ticker& self) {
        sleepers[66]->Wake();
        sleepers[0]->Wake();
        self.onUpdate = nullptr;
    };
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "66.Update"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"0.Update", "early.Update"}));

    // A sleeper made to stay awake keeps updating; a list build (a new object) keeps the others asleep.
    sleepers[3]->sleepAfterUpdate = false;
    sleepers[3]->Wake();
    NewSceneObject("new");
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "3.Update", "early.Update", "3.Update"}));
    sleepers[3]->Sleep();
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update"}));
}

// The simulator and the tests make a scene while an older one still exists; the older one's
// components, freed while the newer is current, leave the newer one's lists alone.
TEST(FrameListsAcrossScenes, ASceneFreedWhileANewerOneIsCurrentLeavesItsListsAlone) {
    calls.clear();
    auto older = std::make_unique<Scene>();
    older->CreateRoot("old")->AddComponent<Ticker>()->tag = "old";
    older->Frame(1.0f / 60);
    auto newer = std::make_unique<Scene>();
    NewSceneObject("new")->AddComponent<Ticker>()->tag = "new";
    older.reset();
    calls.clear();
    newer->Frame(1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"new.Start", "new.Update"}));
}

// The frame's list follows scene order through every change the game makes between and during
// frames: objects made under a parent in the middle of the list, moved, switched off and on with
// components added meanwhile, components disabled and added, objects made and destroyed within
// one frame. Each case changes the scene, then runs frames and compares every call.
TEST_F(FrameLists, UpdatesKeepSceneOrderThroughChangesInTheMiddleOfTheList) {
    SceneObject* a = NewSceneObject("a");
    SceneObject* a1 = NewSceneObject("a1", a);
    SceneObject* b = NewSceneObject("b");
    SceneObject* c = NewSceneObject("c");
    Ticker* ta = AddTicker(a, "a");
    AddTicker(a1, "a1");
    Ticker* tb = AddTicker(b, "b");
    Ticker* tc = AddTicker(c, "c");
    Frames(1);

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::vector<std::string>> frames;
    };
    SceneObject* x = nullptr;
    const std::vector<Case> cases = {
        {"a child is made under the first object",
         [&] { x = NewSceneObject("x", a); AddTicker(x, "x"); },
         {{"x.Start", "a.Update", "a1.Update", "x.Update", "b.Update", "c.Update"}}},
        {"it moves under the last object",
         [&] { x->SetParent(c); },
         {{"a.Update", "a1.Update", "b.Update", "c.Update", "x.Update"}}},
        {"an object is switched off and gets a component meanwhile",
         [&] { b->SetActive(false); AddTicker(b, "b2"); },
         {{"a.Update", "a1.Update", "c.Update", "x.Update"}}},
        {"it is switched on again",
         [&] { b->SetActive(true); },
         {{"b2.Start", "a.Update", "a1.Update", "b.Update", "b2.Update", "c.Update", "x.Update"}}},
        {"a component is disabled and another added beside one in the middle",
         [&] { tb->SetEnabled(false); AddTicker(a1, "a1b"); },
         {{"a1b.Start", "a.Update", "a1.Update", "a1b.Update", "b2.Update", "c.Update", "x.Update"}}},
        {"the disabled one is enabled again",
         [&] { tb->SetEnabled(true); },
         {{"a.Update", "a1.Update", "a1b.Update", "b.Update", "b2.Update", "c.Update", "x.Update"}}},
        {"an object moves between two others, with its children",
         [&] { a1->SetParent(b); },
         {{"a.Update", "b.Update", "b2.Update", "a1.Update", "a1b.Update", "c.Update", "x.Update"}}},
        {"an Update makes an object in the middle and destroys it in the same frame: it is never called",
         [&] {
             ta->onUpdate = [&](Ticker& self) {
                 SceneObject* gone = NewSceneObject("gone", a);
                 AddTicker(gone, "gone");
                 Destroy(gone);
                 self.onUpdate = nullptr;
             };
         },
         {{"a.Update", "b.Update", "b2.Update", "a1.Update", "a1b.Update", "c.Update", "x.Update"},
          {"a.Update", "b.Update", "b2.Update", "a1.Update", "a1b.Update", "c.Update", "x.Update"}}},
        {"a late Update makes an object under the first one: it waits for the next frame",
         [&] {
             tc->onUpdate = [&](Ticker& self) {
                 AddTicker(NewSceneObject("late", a), "late");
                 self.onUpdate = nullptr;
             };
         },
         {{"a.Update", "b.Update", "b2.Update", "a1.Update", "a1b.Update", "c.Update", "x.Update"},
          {"late.Start", "a.Update", "late.Update", "b.Update", "b2.Update", "a1.Update", "a1b.Update", "c.Update",
           "x.Update"}}},
        {"the object holding the moved branch is destroyed",
         [&] { Destroy(b); },
         {{"a.Update", "late.Update", "b.Update", "b2.Update", "a1.Update", "a1b.Update", "c.Update", "x.Update"},
          {"a.Update", "late.Update", "c.Update", "x.Update"}}},
    };
    for (const Case& each : cases) {
        each.change();
        for (size_t frame = 0; frame < each.frames.size(); ++frame) {
            calls.clear();
            Frames(1);
            EXPECT_EQ(calls, each.frames[frame]) << each.what << ", frame " << frame;
        }
    }
}
