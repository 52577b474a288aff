#pragma once
// Keeps the board's width on screen whatever the screen's shape.
#include "engine/Camera.h"
#include "engine/Component.h"

class CameraAspectScript : public Component {
public:
    Camera* cameraComponent = nullptr;
    SceneObject* cameraParent = nullptr;

    // Places the camera's parent at (0, 0, -100) and sets the zoom so that at least
    // `widthInWorldPoints` are visible across; wider than 9:16 keeps the height fixed.
    void SetCameraSettings(float widthInWorldPoints);
    static float OrthographicSizeFor(float widthInWorldPoints, float aspect);
    bool IsQuiet() const override;

protected:
    void Awake() override;
    // The window can change shape at any time on the desktop; phones never do.
    void Update() override;

private:
    float lastAspect_ = 0;
};
