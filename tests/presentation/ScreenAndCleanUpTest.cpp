/*
 * Checks how the camera and the screen measures follow the display's shape, and how small helper
 * components destroy objects or switch them off after a time or on a call. Screen keeps its size
 * and safe area outside the scene, so the first two tests set what they need before building the
 * fixture and put changed values back. The clean-up tests run a counted number of frames to just
 * before and just after a moment, and use ObjectRef where the object may be gone.
 */
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/Screen.h"
#include "game/presentation/CameraAspectScript.h"
#include "game/presentation/CleanUpBehaviours.h"
#include "game/presentation/ScreenParameters.h"

namespace {
TEST(CameraAspect, KeepsTheBoardWidthOnEveryShape) {
    struct Case {
        int width, height;
        float size;
    };
    // The size for a width of 3.25 is 3.25 / (2 * aspect): 2.889 at 1080x1920 and 3.611 at the
    // narrower 1080x2400. At 1536x2048 about 2.167 would do, but the size does not go below 2.889,
    // so more width is seen.
    for (const Case& c : {Case{1080, 1920, 2.8888889f}, Case{1080, 2400, 3.6111112f}, Case{1536, 2048, 2.8888889f},
                          Case{540, 960, 2.8888889f}}) {
        // Set before the fixture and the camera exist, so that the script meets the new shape when
        // it is added. The fixture inside the loop gives each shape a fresh scene.
        Screen::SetSize(c.width, c.height);
        EngineFixture fixture;
        SceneObject* holder = NewSceneObject("holder");
        SceneObject* cameraObject = NewSceneObject("camera", holder);
        Camera* camera = cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<CameraAspectScript>();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4) << c.width << "x" << c.height;
        EXPECT_GE(camera->orthographicSize * camera->aspect() * 2, 3.25f - 1e-4);
        // The script places the camera's parent, not the camera, so the camera needs a holder.
        EXPECT_EQ(holder->localPosition, Vector3(0, 0, -100));
    }
    Screen::SetSize(1080, 1920);
}

TEST(ScreenParametersTest, SafeAreaInsetFromTheTop) {
    Screen::SetSize(1080, 1920);
    Screen::SetSafeArea({0, 96, 1080, 1740});
    EngineFixture fixture;
    Camera* camera = NewSceneObject("camera")->AddComponent<Camera>();
    // The size must be set before Initialize, which derives pixels per world unit from it: 960 /
    // 2.8889, about 332.
    camera->orthographicSize = 2.8888889f;
    ScreenParameters::Initialize();
    EXPECT_NEAR(ScreenParameters::numberOfPixelsInOneWorldPoint, 1920 * 0.5f / 2.8888889f, 1e-3);
    EXPECT_NEAR(ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints,
                2.8888889f - 96 / ScreenParameters::numberOfPixelsInOneWorldPoint, 1e-4);
    // The bottom distance stays the full half height. The 1920 - 1740 - 96 = 84 pixels left there
    // are reported only by the pixel value checked next.
    EXPECT_FLOAT_EQ(ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints, 2.8888889f);
    EXPECT_FLOAT_EQ(ScreenParameters::distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels, 1920 - 1740 - 96);
    Screen::ResetSafeArea();
}

struct CleanUp : ::testing::Test, EngineFixture {};

TEST_F(CleanUp, KillAfterTimerDestroysAfterFiveSecondsByDefault) {
    ObjectRef effect(NewSceneObject("effect"));
    effect->AddComponent<KillAfterTimer>();
    // 299 frames are about 4.98 s and two more make 5.02 s, so the end is pinned to 5 s within a
    // frame or so.
    Frames(299, 1 / 60.0f);
    EXPECT_TRUE(effect);
    Frames(2, 1 / 60.0f);
    EXPECT_FALSE(effect);
}

TEST_F(CleanUp, DisableAfterTimerStartsAgainOnEverySwitchOn) {
    SceneObject* object = NewSceneObject("flash");
    // Switched off before the component is added, so that the first countdown starts with the
    // SetActive(true) below.
    object->SetActive(false);
    object->AddComponent<DisableAfterTimer>();
    object->SetActive(true);
    Frames(18);  // 0.3 s
    object->SetActive(false);
    object->SetActive(true);
    // By now 47 frames, about 0.78 s, have passed since the first switch-on. A countdown that was
    // not restarted would already have hidden the object; the new one ends within the next two
    // frames, near 0.5 s.
    Frames(29);  // 0.48 s after the second switch-on
    EXPECT_TRUE(object->activeSelf());
    Frames(2);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(CleanUp, AnimateAfterDelayTriggersPlay) {
    SceneObject* object = NewSceneObject("late");
    auto* animator = object->AddComponent<Animator>();
    object->AddComponent<AnimateAfterDelay>()->delay = 0.5f;
    // The delay is read when the object is enabled; this one was enabled with 0.
    object->SetActive(false);
    object->SetActive(true);
    // 20 frames are 0.33 s, before the delay of 0.5 s; 12 more reach 0.53 s.
    Frames(20);
    EXPECT_TRUE(animator->lastTrigger().empty());
    Frames(12);
    EXPECT_EQ(animator->lastTrigger(), "play");
}

TEST_F(CleanUp, DisableAnimatorAfterTimerLeavesTheObjectOn) {
    SceneObject* object = NewSceneObject("pose");
    auto* animator = object->AddComponent<Animator>();
    object->AddComponent<DisableAnimatorAfterTimer>();
    // After 125 frames, about 2.08 s, the timer has run out: only the Animator is disabled.
    Frames(125);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(CleanUp, AnimationHooksDestroyAndSwitchOff) {
    SceneObject* parent = NewSceneObject("parent");
    SceneObject* child = NewSceneObject("child", parent);
    ObjectRef parentRef(parent);
    ObjectRef target(NewSceneObject("target"));
    auto* hooks = child->AddComponent<KillAfterAnimation>();
    hooks->objectToKill = target.get();
    hooks->KillSelectedObject();
    hooks->DisactivateThisObject();
    EXPECT_FALSE(child->activeSelf());
    // Called last, as the child goes with its parent, and on a child already switched off, so the
    // hook has to work on an inactive object too. A frame then runs before the references are
    // checked.
    hooks->KillParent();
    Frames(1);
    EXPECT_FALSE(target);
    EXPECT_FALSE(parentRef);
}
}  // namespace
