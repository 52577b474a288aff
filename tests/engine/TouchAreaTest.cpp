// Which area takes a press: the highest sorting order, then the nearest z, then the later in scene
// order, among the enabled areas on switched-on objects of the current scene. The choice is
// checked against a walk over the scene's switched-on objects, on scenes that are switched,
// reparented and destroyed in between.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

// The choice as a walk over every switched-on object in scene order makes it.
TouchArea* WalkedChoice(Vector3 world) {
    TouchArea* best = nullptr;
    // Read only once best is set, so the starting zero never competes with an area's z.
    float bestZ = 0;
    Scene::Current()->ForEachActiveObject([&](SceneObject* object) {
        auto* area = object->GetComponent<TouchArea>();
        if (!area || !area->enabled() || !area->ContainsWorldPoint(world)) return;
        float z = object->position().z;
        // The walk goes in scene order, so <= lets a later area at the same z replace an earlier
        // one; < would keep the first.
        if (!best || area->sortingOrder > best->sortingOrder || (area->sortingOrder == best->sortingOrder && z <= bestZ)) {
            best = area;
            bestZ = z;
        }
    });
    return best;
}

struct TouchAreaTest : ::testing::Test, EngineFixture {
    Camera* camera = nullptr;
    TouchAreaTest() {
        camera = NewSceneObject("camera")->AddComponent<Camera>();
        Frames(1);
    }
    // Input::AreaAt takes screen pixels, so world points go through the camera first and the depth
    // is dropped.
    Vector2 Pixel(Vector3 world) const {
        Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    TouchArea* AreaOn(SceneObject* object, int sortingOrder = 0, float z = 0) {
        // This z is local; an area under a moved parent is compared by its world z.
        object->localPosition.z = z;
        auto* area = object->AddComponent<TouchArea>();
        area->size = {2, 2};
        area->sortingOrder = sortingOrder;
        return area;
    }
};

TEST_F(TouchAreaTest, OrderThenNearerZThenTheLaterInSceneOrder) {
    SceneObject* first = NewSceneObject("first");
    SceneObject* second = NewSceneObject("second");
    // Made before "early" but placed under the second root, so it comes later in scene order and
    // wins the tie.
    TouchArea* under = AreaOn(NewSceneObject("under", second));
    TouchArea* early = AreaOn(first);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), under) << "a later object in the scene wins a tie, whenever it was made";

    // The first root becomes the last child of the second, which puts "early" after "under".
    first->SetParent(second);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), early) << "moved after the other";

    TouchArea* nearer = AreaOn(NewSceneObject("nearer"), 0, -1);
    // Later in the scene than "nearer" but with a larger z, so it loses: z is compared before
    // scene order.
    AreaOn(NewSceneObject("farther"), 0, 1);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), nearer);

    // Sorting order 2 wins although z 5 is the farthest of all.
    TouchArea* above = AreaOn(NewSceneObject("above", first), 2, 5);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), above);
    above->SetEnabled(false);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), nearer) << "a disabled area takes nothing";
    above->SetEnabled(true);
    // "above" hangs under the first object, which now hangs under the second, so this one switch
    // takes out three areas.
    second->SetActive(false);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), nearer) << "nor one under a switched-off parent";
    second->SetActive(true);
    EXPECT_EQ(Input::AreaAt(Pixel({3, 0, 0})), nullptr) << "outside every area";

    Destroy(above->gameObject());
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), above) << "readable until the frame ends";
    Frames(1);
    EXPECT_EQ(Input::AreaAt(Pixel({0, 0, 0})), nearer);
}

TEST_F(TouchAreaTest, TheChoiceIsTheWalksOnScenesThatKeepChanging) {
    std::mt19937 random(5);
    // Gives 0 to n - 1, so n must be at least 1. The engine's output is the same everywhere, but
    // the distribution's is not, so another standard library may build other scenes from this
    // seed.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<SceneObject*> objects;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 6; ++i) {
            // The empty check comes first because pick(0) would ask for an invalid range.
            SceneObject* parent = objects.empty() || pick(4) == 0 ? nullptr : objects[pick(static_cast<int>(objects.size()))];
            SceneObject* object = NewSceneObject("o", parent);
            object->localPosition = {static_cast<float>(pick(3) - 1), 0, static_cast<float>(pick(3) - 1)};
            if (pick(2)) AreaOn(object, pick(2), object->localPosition.z);
            objects.push_back(object);
        }
        for (int change = 0; change < 4; ++change) {
            SceneObject* object = objects[pick(static_cast<int>(objects.size()))];
            switch (pick(4)) {
                case 0: object->SetActive(!object->activeSelf()); break;
                case 1:
                    if (auto* area = object->GetComponent<TouchArea>()) area->SetEnabled(!area->enabled());
                    break;
                case 2: {
                    SceneObject* parent = pick(3) == 0 ? nullptr : objects[pick(static_cast<int>(objects.size()))];
                    // An object may go neither under itself nor under its own descendant, as that
                    // would close a loop in the hierarchy.
                    if (parent != object && !(parent && parent->IsChildOf(object))) object->SetParent(parent);
                    break;
                }
                case 3:
                    // The area stays on its object until a frame runs, so the comparison below
                    // also meets areas waiting to be destroyed.
                    if (auto* area = object->GetComponent<TouchArea>()) Destroy(area);
                    else AreaOn(object, pick(2), 0);
                    break;
            }
        }
        if (round % 5 == 4) {
            Destroy(objects[pick(static_cast<int>(objects.size()))]);
            Frames(1);
            // The destroyed object took its children along, so the old pointers may dangle and the
            // list is collected anew. The camera is left out so that no later change can switch
            // off or destroy what Pixel depends on.
            objects.clear();
            Scene::Current()->ForEachObject([&](SceneObject* object) {
                if (object != camera->gameObject()) objects.push_back(object);
            });
        }
        for (float x = -2; x <= 2; x += 0.5f) {
            const Vector3 world{x, 0.5f, 0};
            // The expected side turns the same pixel back into a world point, so both choices work
            // with the same rounding.
            ASSERT_EQ(Input::AreaAt(Pixel(world)), WalkedChoice(camera->ScreenToWorldPoint({Pixel(world).x, Pixel(world).y, 0})))
                << "round " << round << " x " << x;
        }
    }
}

}  // namespace
