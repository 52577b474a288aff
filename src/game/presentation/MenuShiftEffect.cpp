#include "game/presentation/MenuShiftEffect.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"

void MenuShiftEffect::Awake() {
    camera_ = Camera::main();
    z_ = gameObject()->position().z;
}

void MenuShiftEffect::Update() {
    // The scene may be built before its camera; the first camera found is kept.
    if (!camera_) camera_ = Camera::main();
    Camera* camera = camera_.get();
    if (!camera) return;
    const Vector3 at = camera->gameObject()->position();
    gameObject()->SetPosition({-at.x * shiftFactor, -at.y * shiftFactor, z_});
}
