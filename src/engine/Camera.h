#pragma once
// An orthographic camera looking down the z axis. Screen pixels count from the bottom-left.
#include "engine/Component.h"
#include "engine/Math.h"

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(12, 10, 16);
    // The camera the game draws with and converts touches through. Set it before the camera's
    // object joins the scene, or note the change (Scene::NoteChange): main() keeps its answer.
    bool isMainCamera = true;

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    static Camera* main();
    float aspect() const;
    float pixelHeight() const;
    float pixelWidth() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};
