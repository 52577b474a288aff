#include "engine/Input.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

bool TouchArea::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = gameObject()->InverseTransformPoint(world);
    return std::abs(local.x - center.x) <= size.x * 0.5f && std::abs(local.y - center.y) <= size.y * 0.5f;
}

TouchArea* Input::AreaAt(Vector2 screen) {
    Scene* scene = Scene::Current();
    Camera* camera = Camera::main();
    if (!scene || !camera) return nullptr;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    TouchArea* best = nullptr;
    float bestZ = 0;
    scene->ForEachActiveObject([&](SceneObject* object) {
        auto* area = object->GetComponent<TouchArea>();
        if (!area || !area->enabled() || !area->ContainsWorldPoint(world)) return;
        float z = object->position().z;
        bool better = !best || area->sortingOrder > best->sortingOrder ||
                      (area->sortingOrder == best->sortingOrder && z <= bestZ);
        if (better) {
            best = area;
            bestZ = z;
        }
    });
    return best;
}

void Input::ProcessFrame() {
    downThisFrame_ = upThisFrame_ = backThisFrame_ = movedThisFrame_ = false;
    if (phase_ == TouchPhase::Ended) phase_ = TouchPhase::None;
    if (phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved) phase_ = TouchPhase::Stationary;

    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& event : events) {
        switch (event.kind) {
            case EventKind::PointerDown: {
                position_ = event.screen;
                held_ = true;
                downThisFrame_ = true;
                phase_ = TouchPhase::Began;
                pressed_ = Ref<TouchArea>(AreaAt(event.screen));
                if (TouchArea* area = pressed_.get(); area && area->onPress) area->onPress();
                break;
            }
            case EventKind::PointerMove:
                if (!(position_ == event.screen)) movedThisFrame_ = true;
                position_ = event.screen;
                if (held_ && phase_ != TouchPhase::Began) phase_ = movedThisFrame_ ? TouchPhase::Moved : phase_;
                break;
            case EventKind::PointerUp: {
                position_ = event.screen;
                if (!held_) break;
                held_ = false;
                upThisFrame_ = true;
                phase_ = TouchPhase::Ended;
                TouchArea* area = pressed_.get();
                pressed_.reset();
                if (area && area->onRelease) area->onRelease();
                break;
            }
            case EventKind::BackKey: backThisFrame_ = true; break;
        }
    }
}

void Input::Reset() {
    queue_.clear();
    position_ = {};
    held_ = downThisFrame_ = upThisFrame_ = backThisFrame_ = movedThisFrame_ = false;
    phase_ = TouchPhase::None;
    pressed_.reset();
}
