// A window draws a frame only when its picture differs from the one on the screen
// (Application::FrameDrawnIfChanged). Every usual change must draw, and a still scene must not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {
// The base is built first, so the engine stands before the members create their objects. The
// members follow in declared order, each component after its object and label after its parent
// picture; reordering them breaks this.
struct StillScene : EngineFixture {
    SceneObject* cameraObject = NewSceneObject("camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    SceneObject* picture = NewSceneObject("picture");
    SpriteRenderer* sprite = picture->AddComponent<SpriteRenderer>();
    SceneObject* label = NewSceneObject("label", picture);
    TextMesh* text = label->AddComponent<TextMesh>();

    StillScene() {
        sprite->sprite = Picture("a");
        text->text = "12";
    }
    // Every call makes a new Sprite, with only the name and file telling two pictures apart.
    static std::shared_ptr<const Sprite> Picture(const std::string& name) {
        auto made = std::make_shared<Sprite>();
        made->name = name;
        made->file = name + ".png";
        made->width = made->height = 64;
        return made;
    }
    // Each call passes a sixtieth of a second and may update what counts as on the screen, so
    // asking twice is not the same as asking once.
    bool Drawn() { return app.FrameDrawnIfChanged(1.0f / 60.0f); }
};
}  // namespace

TEST(StillPicture, OnlyFramesThatChangeThePictureAreDrawn) {
    struct Change {
        const char* what;
        std::function<void(StillScene&)> make;
    };
    const std::vector<Change> changes = {
        {"a move", [](StillScene& s) { s.picture->localPosition.x += 0.01f; }},
        {"a child's move", [](StillScene& s) { s.label->localPosition.y -= 0.5f; }},
        {"a turn", [](StillScene& s) { s.picture->localRotation = Quaternion::EulerZ(10); }},
        {"a scale", [](StillScene& s) { s.picture->localScale = {1.2f, 1.2f, 1}; }},
        {"another picture", [](StillScene& s) { s.sprite->sprite = StillScene::Picture("b"); }},
        {"a tint", [](StillScene& s) { s.sprite->color.a = 0.5f; }},
        {"a flip", [](StillScene& s) { s.sprite->flipX = true; }},
        {"a sorting order", [](StillScene& s) { s.sprite->sortingOrder = 3; }},
        {"a text", [](StillScene& s) { s.text->text = "13"; }},
        {"a text's colour", [](StillScene& s) { s.text->color = Color::FromBytes(200, 0, 0); }},
        {"a text's size", [](StillScene& s) { s.text->characterSize *= 2; }},
        {"a switched-off object", [](StillScene& s) { s.label->SetActive(false); }},
        {"a disabled renderer", [](StillScene& s) { s.sprite->SetEnabled(false); }},
        {"a new object", [](StillScene&) { NewSceneObject("new")->AddComponent<SpriteRenderer>()->sprite = StillScene::Picture("c"); }},
        {"a destroyed object", [](StillScene& s) { Destroy(s.label); }},
        {"the camera's move", [](StillScene& s) { s.cameraObject->localPosition.x = 1; }},
        {"the camera's size", [](StillScene& s) { s.camera->orthographicSize = 6; }},
        {"the background", [](StillScene& s) { s.camera->backgroundColor = Color::White(); }},
        {"other fonts", [](StillScene& s) { s.app.scene().textFonts = std::make_shared<TextFonts>(); }},
        {"a redraw asked for", [](StillScene& s) { s.app.RedrawNextFrame(); }},
    };
    for (const Change& change : changes) {
        // A new scene for each change keeps one change from hiding or causing the drawing of
        // another.
        StillScene scene;
        EXPECT_TRUE(scene.Drawn()) << "the first frame";
        // Without this still frame, a scene that drew every time would pass the check after the
        // change.
        EXPECT_FALSE(scene.Drawn()) << "a still frame, before " << change.what;
        change.make(scene);
        EXPECT_TRUE(scene.Drawn()) << change.what;
        // A change counts once: even the redraw asked for is used up by the frame it caused.
        EXPECT_FALSE(scene.Drawn()) << "a still frame, after " << change.what;
        // Four frames were asked for and two drawn, so the renderer's own count must agree with
        // the answers returned.
        EXPECT_EQ(scene.renderer.framesRendered, 2) << change.what;
    }
}

TEST(StillPicture, AnAnimationIsDrawnEveryFrameUntilItEnds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "StillPictureTestGrow";
    clip->length = 0.1f;
    // The scale runs from 1 to 2 over the whole clip, so each frame's pose differs from the last
    // and has to be drawn.
    clip->Track("", AnimatedProperty::ScaleX, {{0, 1}, {0.1f, 2}});
    // Play finds the clip by its name, so it must be registered first, under a name no other clip
    // is likely to use.
    AnimationClips::Register(clip);
    StillScene scene;
    auto* animation = scene.picture->AddComponent<Animation>();
    EXPECT_TRUE(scene.Drawn());
    // The scene has come to rest, so the drawing that follows is due to the animation.
    EXPECT_FALSE(scene.Drawn());
    animation->Play("StillPictureTestGrow");
    int frames = 0;
    // The frame is checked before asking whether the clip still plays, so the one that ends it
    // must be drawn too. The limit of 100 stops a clip that never ends.
    do {
        EXPECT_TRUE(scene.Drawn()) << "pose " << frames;
    } while (animation->isPlaying() && ++frames < 100);
    // The count leaves out the frame that ends the clip: 0.1 seconds is six frames of a sixtieth,
    // so ending on the sixth gives 5.
    EXPECT_GE(frames, 5);
    EXPECT_FALSE(scene.Drawn()) << "the last pose stays on the screen";
}

// A list collected into the storage of earlier frames holds exactly what a fresh one does, however
// the commands before it differed in kind, number and text.
TEST(StillPicture, AListCollectedOverAnEarlierFrameEqualsAFreshOne) {
    StillScene scene;
    SceneObject* trail = NewSceneObject("trail");
    trail->AddComponent<LineRenderer>()->positions = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // Kept across the steps on purpose, so each collection writes over what the one before left.
    RenderList reused;
    const std::vector<std::function<void()>> steps = {
        [] {},
        [&] { scene.sprite->SetEnabled(false); },  // the text takes the picture's place
        [&] { scene.text->text = "a much longer text than before"; },
        [&] { trail->GetComponent<LineRenderer>()->positions.resize(2); },
        [&] { scene.sprite->SetEnabled(true); },
        [&] { Destroy(trail); },
        [&] { scene.label->SetActive(false); },
        [&] { scene.label->SetActive(true); },
    };
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step]();
        // Lets the step take full effect before collecting; the destroyed trail, for one, is freed
        // only at a frame's end.
        scene.Frames(1);
        RenderList::CollectInto(reused, scene.app.scene(), scene.camera);
        // Both lists come from the same unchanged scene, so a difference can only be something
        // left over in the reused storage, such as a third line point after the cut to two.
        EXPECT_TRUE(reused == RenderList::Collect(scene.app.scene(), scene.camera)) << "step " << step;
    }
}
