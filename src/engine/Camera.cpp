#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Scene.h"
#include "engine/Screen.h"

namespace {
// Every camera that exists: the scene holds one or two among thousands of objects.
// Never freed, so a camera outliving the program's other statics can still leave it.
std::vector<Camera*>& AllCameras() {
    static auto* all = new std::vector<Camera*>;
    return *all;
}

bool IsInScene(const Scene& scene, const SceneObject* object) {
    while (object->parent()) object = object->parent();
    for (const auto& root : scene.roots())
        if (root.get() == object) return true;
    return false;
}
}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() {
    std::vector<Camera*>& all = AllCameras();
    all.erase(std::find(all.begin(), all.end(), this));
}

// The answer is kept until the scene changes: layouts ask for it many times a frame. It is the
// first main camera a walk over the switched-on objects meets (each object's first camera, enabled);
// when only one camera could be that, it is found among the cameras without the walk.
Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    static uint64_t generation = 0, changes = 0;
    static Ref<Camera> kept;
    if (generation == Scene::Generation() && changes == Scene::ChangeCount()) return kept.get();
    Camera* found = nullptr;
    int candidates = 0;
    for (Camera* camera : AllCameras()) {
        SceneObject* object = camera->gameObject();
        if (!object || !object->activeInHierarchy() || !camera->enabled() || !camera->isMainCamera ||
            object->GetComponent<Camera>() != camera || !IsInScene(*scene, object))
            continue;
        found = camera;
        ++candidates;
    }
    if (candidates > 1) {
        found = nullptr;
        scene->ForEachActiveObject([&](SceneObject* object) {
            if (auto* camera = object->GetComponent<Camera>(); camera && camera->enabled() && camera->isMainCamera)
                found = camera;
            return found == nullptr;  // the first one in scene order
        });
    }
    generation = Scene::Generation();
    changes = Scene::ChangeCount();
    kept = Ref<Camera>(found);
    return found;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
float Camera::pixelHeight() const { return static_cast<float>(Screen::height()); }
float Camera::pixelWidth() const { return static_cast<float>(Screen::width()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 centre = gameObject()->position();
    // orthographicSize is half the view's height. With size 5, the camera at y 0 and a screen 1000
    // pixels high, y 750 gives (0.75 - 0.5) * 2 * 5 = 2.5.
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
    // The same steps backwards: in that view, world y 2.5 gives (2.5 / 10 + 0.5) * 1000 = 750.
    float x = ((world.x - centre.x) / (2.0f * halfWidth) + 0.5f) * pixelWidth();
    float y = ((world.y - centre.y) / (2.0f * halfHeight) + 0.5f) * pixelHeight();
    return {x, y, world.z - centre.z};
}
