#include "engine/Camera.h"

#include "engine/Scene.h"
#include "engine/Screen.h"

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    Camera* found = nullptr;
    scene->ForEachActiveObject([&](SceneObject* object) {
        if (auto* camera = object->GetComponent<Camera>(); camera && camera->enabled() && camera->isMainCamera)
            found = camera;
        return found == nullptr;  // the first one in scene order
    });
    return found;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
float Camera::pixelHeight() const { return static_cast<float>(Screen::height()); }
float Camera::pixelWidth() const { return static_cast<float>(Screen::width()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 centre = gameObject()->position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    float x = centre.x + (screen.x / pixelWidth() - 0.5f) * 2.0f * halfWidth;
    float y = centre.y + (screen.y / pixelHeight() - 0.5f) * 2.0f * halfHeight;
    return {x, y, centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 centre = gameObject()->position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    float x = ((world.x - centre.x) / (2.0f * halfWidth) + 0.5f) * pixelWidth();
    float y = ((world.y - centre.y) / (2.0f * halfHeight) + 0.5f) * pixelHeight();
    return {x, y, world.z - centre.z};
}
