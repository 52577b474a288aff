/*
 * Turns queued pointer and key events into per-frame flags, a touch phase and calls to the
 * callbacks of the pressed area. ProcessFrame first ends what belonged to the last frame, then
 * applies the queue in order; a press asks AreaAt for its target, which is kept in a Ref until the
 * release. AreaAt searches a registry that each TouchArea joins in its constructor and leaves in
 * its destructor. That registry has no useful order, so the areas hit are sorted into scene order
 * before one is chosen.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

bool TouchArea::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = gameObject()->InverseTransformPoint(world);
    // The edges count as inside: with size 2 around center 0, a local x of exactly 1 still hits.
    return std::abs(local.x - center.x) <= size.x * 0.5f && std::abs(local.y - center.y) <= size.y * 0.5f;
}

WorldBounds TouchArea::Bounds() const {
    const Vector3 at = gameObject()->position(), scale = gameObject()->lossyScale();
    const float cx = at.x + center.x * scale.x, cy = at.y + center.y * scale.y;
    // The absolute value keeps left below right on a mirrored object: size 2 at scale -3 gives a
    // half width of 3.
    const float hw = std::fabs(size.x * scale.x) / 2, hh = std::fabs(size.y * scale.y) / 2;
    return {cx - hw, cx + hw, cy - hh, cy + hh, true};
}

std::vector<TouchArea*>& TouchArea::All() {
    // Built on first use, so an area constructed during static initialisation finds it ready.
    static auto* all = new std::vector<TouchArea*>;
    return *all;
}

TouchArea::TouchArea() {
    indexInAll_ = All().size();
    All().push_back(this);
}

TouchArea::~TouchArea() {
    std::vector<TouchArea*>& all = All();
    // The last area fills the gap and learns its new index before the pop, so leaving needs no
    // search. When the leaving area is itself the last, both writes change nothing.
    all[indexInAll_] = all.back();
    all[indexInAll_]->indexInAll_ = indexInAll_;
    all.pop_back();
}

namespace {
// The object's ancestors from its root down to itself.
std::vector<const SceneObject*> PathFromRoot(const SceneObject* object) {
    std::vector<const SceneObject*> path;
    for (; object; object = object->parent()) path.push_back(object);
    return {path.rbegin(), path.rend()};
}

// Where `child` stands among `parent`'s children, or among the scene's roots for no parent.
size_t PlaceAmongSiblings(const Scene& scene, const SceneObject* parent, const SceneObject* child) {
    if (!parent) {
        const auto& roots = scene.roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == child) return i;
        // The count stands for "not found"; AreaAt relies on it to drop objects whose root is not
        // in the scene.
        return roots.size();
    }
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == child) return i;
    return parent->childCount();
}

// Scene order: depth first, parents before their children, as the scene walks its objects.
bool ComesEarlierInTheScene(const Scene& scene, const std::vector<const SceneObject*>& a,
                            const std::vector<const SceneObject*>& b) {
    size_t depth = 0;
    while (depth < a.size() && depth < b.size() && a[depth] == b[depth]) ++depth;
    // Equal paths give false, as std::sort needs of a strict order.
    if (depth == a.size() || depth == b.size()) return a.size() < b.size();  // an ancestor comes first
    const SceneObject* parent = depth > 0 ? a[depth - 1] : nullptr;
    // For the paths R, A, C and R, B the walk stops at depth 1, so A and B are compared among R's
    // children.
    return PlaceAmongSiblings(scene, parent, a[depth]) < PlaceAmongSiblings(scene, parent, b[depth]);
}
}  // namespace

// The areas a walk over the switched-on objects would meet (each object's first area, enabled,
// in this scene) that hold the point, in scene order; then the walk's own choice among them.
TouchArea* Input::AreaAt(Vector2 screen) {
    Scene* scene = Scene::Current();
    Camera* camera = Camera::main();
    if (!scene || !camera) return nullptr;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    struct Candidate {
        TouchArea* area;
        std::vector<const SceneObject*> path;
    };
    std::vector<Candidate> candidates;
    for (TouchArea* area : TouchArea::All()) {
        // An area registers before it has an object, so null is possible here and must be ruled
        // out before ContainsWorldPoint uses it.
        SceneObject* object = area->gameObject();
        if (!object || !object->activeInHierarchy() || !area->enabled() || object->GetComponent<TouchArea>() != area ||
            !area->ContainsWorldPoint(world))
            continue;
        std::vector<const SceneObject*> path = PathFromRoot(object);
        if (PlaceAmongSiblings(*scene, nullptr, path.front()) == scene->roots().size()) continue;  // not in this scene
        candidates.push_back({area, std::move(path)});
    }
    std::sort(candidates.begin(), candidates.end(),
              [&](const Candidate& a, const Candidate& b) { return ComesEarlierInTheScene(*scene, a.path, b.path); });
    TouchArea* best = nullptr;
    float bestZ = 0;
    for (const Candidate& candidate : candidates) {
        TouchArea* area = candidate.area;
        float z = area->gameObject()->position().z;
        // At equal sortingOrder the smaller z wins, and on equal z the `<=` lets the later
        // candidate replace the earlier, which is why the sort comes first. Order 1 at z 9 beats
        // order 0 at z 1.
        bool better = !best || area->sortingOrder > best->sortingOrder ||
                      (area->sortingOrder == best->sortingOrder && z <= bestZ);
        if (better) {
            best = area;
            bestZ = z;
        }
    }
    return best;
}

void Input::ProcessFrame() {
    downThisFrame_ = upThisFrame_ = backThisFrame_ = movedThisFrame_ = false;
    // Ended lasts one frame, and a held touch without new events reads Stationary.
    if (phase_ == TouchPhase::Ended) phase_ = TouchPhase::None;
    if (phase_ == TouchPhase::Began || phase_ == TouchPhase::Moved) phase_ = TouchPhase::Stationary;

    // Taking the queue away first means an event queued by a callback waits for the next frame
    // instead of growing the list being walked.
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& event : events) {
        if (onEventApplied) onEventApplied(event);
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
                // Began survives moves in its own frame, so a reader polling once per frame still
                // sees the press start.
                if (held_ && phase_ != TouchPhase::Began) phase_ = movedThisFrame_ ? TouchPhase::Moved : phase_;
                break;
            case EventKind::PointerUp: {
                position_ = event.screen;
                // A release without a press only moves the position. Down and up in one frame
                // leave both flags set and the phase Ended.
                if (!held_) break;
                held_ = false;
                upThisFrame_ = true;
                phase_ = TouchPhase::Ended;
                TouchArea* area = pressed_.get();
                // Cleared before the callback, so onRelease already sees no pressed area.
                pressed_.reset();
                if (area && area->onRelease) area->onRelease();
                break;
            }
            case EventKind::BackKey: backThisFrame_ = true; break;
        }
    }
}

// A press under way is dropped without its onRelease, and onEventApplied stays set.
void Input::Reset() {
    queue_.clear();
    position_ = {};
    held_ = downThisFrame_ = upThisFrame_ = backThisFrame_ = movedThisFrame_ = false;
    phase_ = TouchPhase::None;
    pressed_.reset();
}
