// The main camera is the first a walk over the current scene's switched-on objects meets (each
// object's first camera, enabled and marked main), whatever order the cameras were made in; it is
// checked against such a walk as cameras are switched, marked, moved and destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

// Works the answer out afresh on every call, so Camera::main() is held against something that
// cannot go stale. Null when no object qualifies.
Camera* WalkedChoice() {
    Camera* found = nullptr;
    Scene::Current()->ForEachActiveObject([&](SceneObject* object) {
        // Only the object's first camera is asked: if it is disabled or not main, the object is
        // passed over even when its second camera would do.
        if (auto* camera = object->GetComponent<Camera>(); camera && camera->enabled() && camera->isMainCamera)
            found = camera;
        // True keeps the walk going, so it stops at the first match, before a later camera can
        // overwrite it.
        return found == nullptr;
    });
    return found;
}

struct MainCameraTest : ::testing::Test, EngineFixture {};

}  // namespace

TEST_F(MainCameraTest, TheFirstMainCameraInSceneOrder) {
    SceneObject* holder = NewSceneObject("holder");
    Camera* late = NewSceneObject("late")->AddComponent<Camera>();
    // Made after late but placed under holder, the oldest object, so creation order and scene
    // order disagree.
    Camera* early = NewSceneObject("early", holder)->AddComponent<Camera>();
    SceneObject* both = NewSceneObject("both");
    Camera* firstOfTwo = both->AddComponent<Camera>();
    Camera* secondOfTwo = both->AddComponent<Camera>();
    struct Step {
        const char* what;
        void (*change)(Camera* late, Camera* early, Camera* firstOfTwo, Camera* secondOfTwo);
    };
    const std::vector<Step> steps = {
        {"three main cameras", [](Camera*, Camera*, Camera*, Camera*) {}},
        {"the earliest switched off", [](Camera*, Camera* early, Camera*, Camera*) { early->gameObject()->parent()->SetActive(false); }},
        {"the next no main camera",
         [](Camera* late, Camera*, Camera*, Camera*) {
             late->isMainCamera = false;
             // The steps that assign isMainCamera report the change themselves; those that switch,
             // move or destroy leave that to the call they make.
             Scene::NoteChange();
         }},
        {"an object's first camera disabled, its second left", [](Camera*, Camera*, Camera* first, Camera*) { first->SetEnabled(false); }},
        {"the earliest back", [](Camera*, Camera* early, Camera*, Camera*) { early->gameObject()->parent()->SetActive(true); }},
        {"the earliest moved last", [](Camera*, Camera* early, Camera*, Camera*) { early->gameObject()->SetParent(nullptr); }},
        {"only the moved one main",
         [](Camera*, Camera*, Camera* first, Camera* second) {
             first->SetEnabled(true);
             first->isMainCamera = second->isMainCamera = false;
             Scene::NoteChange();
         }},
        {"none main",
         [](Camera*, Camera* early, Camera*, Camera*) {
             early->isMainCamera = false;
             Scene::NoteChange();
         }},
        {"the late one main again",
         [](Camera* late, Camera*, Camera*, Camera*) {
             late->isMainCamera = true;
             Scene::NoteChange();
         }},
        {"and destroyed", [](Camera* late, Camera*, Camera*, Camera*) { Destroy(late->gameObject()); }},
    };
    for (const Step& step : steps) {
        // The steps build on each other, so their order matters. The choice goes early, late,
        // firstOfTwo, none, then early for three steps, none, late, and none once the destroyed
        // object is gone.
        step.change(late, early, firstOfTwo, secondOfTwo);
        EXPECT_EQ(Camera::main(), WalkedChoice()) << step.what;
        Frames(1);
        EXPECT_EQ(Camera::main(), WalkedChoice()) << step.what << ", a frame later";
    }
    // Agreement alone would also hold if both sides erred alike. Here the answer is known: late is
    // destroyed and the other three cameras were unmarked.
    EXPECT_EQ(Camera::main(), nullptr);
}
