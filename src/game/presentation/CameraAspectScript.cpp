/*
 * Sets the camera's zoom from the screen's width-to-height ratio, once on waking and again
 * whenever that ratio changes.
 */
#include "game/presentation/CameraAspectScript.h"

#include "engine/SceneObject.h"

float CameraAspectScript::OrthographicSizeFor(float widthInWorldPoints, float aspect) {
    // For a width of 3.25, an aspect of 0.5 gives 1.625 / 0.5 = 3.25, while 0.75 is treated as
    // 0.5625 and gives about 2.89.
    if (aspect > 0.5625f) return (widthInWorldPoints / 2) / 0.5625f;
    return (widthInWorldPoints / 2) / aspect;
}

void CameraAspectScript::Awake() {
    if (!cameraComponent) cameraComponent = GetComponent<Camera>();
    if (!cameraParent) cameraParent = gameObject()->parent();
    SetCameraSettings(3.25f);
}

void CameraAspectScript::SetCameraSettings(float widthInWorldPoints) {
    if (cameraParent) cameraParent->localPosition = {0, 0, -100};
    if (!cameraComponent) return;
    // Kept for IsQuiet, which compares against it to tell whether the zoom is out of date.
    lastAspect_ = cameraComponent->aspect();
    cameraComponent->orthographicSize = OrthographicSizeFor(widthInWorldPoints, lastAspect_);
}

void CameraAspectScript::Update() {
    if (!IsQuiet()) SetCameraSettings(3.25f);
}

// Quiet while the screen keeps the shape the camera was set for.
bool CameraAspectScript::IsQuiet() const { return !cameraComponent || cameraComponent->aspect() == lastAspect_; }
