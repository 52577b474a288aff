#pragma once
// The frame's drawing, as a sorted list of commands in world units. Back ends draw it; the
// headless back end keeps it for tests to read.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/Sprite.h"
#include "engine/TextFonts.h"

class Camera;
class Scene;

struct DrawCommand {
    enum class Kind { Sprite, Text, Line, Particle };
    Kind kind = Kind::Sprite;
    std::string objectName;
    Vector3 position;       // world; the sprite's pivot or the text's anchor point
    float rotationDegrees = 0;
    Vector2 scale{1, 1};    // world scale
    Color color;
    int sortingOrder = 0;
    size_t sceneOrder = 0;
    // Sprite
    std::shared_ptr<const Sprite> sprite;
    bool flipX = false;
    // Text
    std::string text;
    float lineHeight = 0;   // world units, before scale
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    int fontIndex = 0;
    // Line
    std::vector<Vector3> points;  // world
    float startWidth = 0, endWidth = 0;
    Color endColor;
    // Particle: a filled disc of this size
    float size = 0;

    // Every field, so that a field added later can never be left out of the comparison.
    bool operator==(const DrawCommand&) const = default;
};

struct RenderList {
    Color background;
    Vector3 cameraPosition;
    float orthographicSize = 5;
    std::vector<DrawCommand> commands;
    std::shared_ptr<const TextFonts> fonts;  // the scene's, for the texts

    // Every visible renderer of the scene, in drawing order.
    static RenderList Collect(const Scene& scene, const Camera* camera);
    // The same into a list that already holds an earlier frame: its commands' texts and points
    // keep their storage, so a window collecting every frame does not allocate them anew.
    static void CollectInto(RenderList& list, const Scene& scene, const Camera* camera);
    // Commands drawn for objects of this name (tests look things up this way).
    std::vector<const DrawCommand*> Named(const std::string& objectName) const;
    // The first text command whose text equals `text`, or null.
    const DrawCommand* FindText(const std::string& text) const;
    // Equal lists draw the same picture (same fonts, pictures, places, colours and order); the
    // window draws a frame only when its list differs from the one on the screen.
    bool operator==(const RenderList&) const = default;
};

// Where a back end puts the frame. Implemented by the SDL and headless back ends.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const RenderList& list) = 0;
    // What was drawn last is gone or out of date for a reason outside the list (pictures that
    // arrived, a lost window picture): a back end that draws only what changed draws the next
    // frame whole.
    virtual void ForgetScreen() {}
};
