#include "engine/SceneObject.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
Quaternion Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// A list's first entry makes room for a few: an item's holders have two to six children and some
// objects two components, and growing one by one took a buffer for each step.
template <class List>
void PushBack(List& list, typename List::value_type entry, size_t firstRoom) {
    if (list.capacity() == 0) list.reserve(firstRoom);
    list.push_back(std::move(entry));
}
constexpr size_t kFirstChildRoom = 4;
constexpr size_t kFirstComponentRoom = 2;
}  // namespace

SceneObject::SceneObject(std::string name_) : name(std::move(name_)) {}

// Children go first, then components; the scene has already run the lifecycle calls.
SceneObject::~SceneObject() {
    ForgetLookups();
    children_.clear();
    components_.clear();
}

Vector3 SceneObject::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void SceneObject::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion SceneObject::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void SceneObject::SetRotation(Quaternion world) {
    // Solves rotation() for the local part: world = parent * local, so local = inverse(parent) *
    // world. The order matters, as quaternion products do not commute.
    localRotation = parent_ ? (Conjugate(parent_->rotation()) * world).normalized() : world;
}

Vector3 SceneObject::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// Scale, then rotation, then translation, and then the same for each parent. With scale 2, no
// rotation and localPosition.x 5, a local x of 1 becomes 7 in the parent's space.
Vector3 SceneObject::TransformPoint(Vector3 local) const {
    Vector3 world = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return parent_ ? parent_->TransformPoint(world) : world;
}

// Undoes TransformPoint from the root down: 7 - 5 = 2, and 2 / 2 gives 1 again. An axis scaled to
// zero is divided by 1, which avoids a division by zero.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    local = Conjugate(localRotation) * (local - localPosition);
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    return {local.x / safe(localScale.x), local.y / safe(localScale.y), local.z / safe(localScale.z)};
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Log::Write("ERROR! cannot make '" + name + "' a child of its own descendant");
        return;
    }
    Scene* scene = Scene::Current();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else if (scene) {
        self = scene->DetachRoot(this);
    }
    if (!self) {
        Log::Write("ERROR! scene object '" + name + "' has no owner");
        return;
    }
    parent_ = newParent;
    if (newParent) newParent->NoteNewContent();
    if (newParent)
        PushBack(newParent->children_, std::move(self), kFirstChildRoom);
    else
        scene->AdoptRoot(std::move(self));
    RefreshActiveInHierarchy();
    Scene::NoteChange();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
        localScale = {worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y),
                      worldScale.z / safe(parentScale.z)};
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

// Each pass matches one name among the direct children. "Board/Tile" cuts at 5 and looks for
// "Board", then goes on from 6 with "Tile"; a name without a match gives null. Among equal names
// the first child wins, and the others are not tried later.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name == part) {
                next = child.get();
                break;
            }
        current = next;
        // npos + 1 would wrap to 0 and start the path over.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

SceneObject* SceneObject::FindDeep(const std::string& wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
        if (auto* found = child->FindDeep(wanted)) return found;
    }
    return nullptr;
}

// The whole subtree is brought up to date before any OnEnable or OnDisable runs, so that those
// calls read the same flags as a walk up the parents would give.
void SceneObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // then no descendant changes either
    activeInHierarchy_ = now;
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    // A switched-off object leaves its parent's branch quiet (Scene::ListBranch); switched on, it
    // may bring ticking components, even if only once a parent is switched on too.
    if (active && parent_) parent_->NoteNewContent();
    RefreshActiveInHierarchy();
    // The frame's lists and kept answers only see objects that are switched on in the hierarchy;
    // switching one under a switched-off parent changes none of them.
    if (wasActive != activeInHierarchy_) {
        if (activeInHierarchy_) Scene::NoteChange();
        else Scene::NoteRemoval();
        PropagateActivation(activeInHierarchy_);
    }
}

// Parents before children, components in order. Callbacks may switch objects on and off or add
// components, so every step re-checks the state instead of trusting what it saw before.
void SceneObject::PropagateActivation(bool nowActive) {
    ObjectRef self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component* component = components_[i].get();
        if (nowActive) {
            if (!activeInHierarchy()) return;
            if (!component->awoken_) {
                component->awoken_ = true;
                component->Awake();
            }
            if (self && component->enabled_ && !component->enableCalled_ && activeInHierarchy()) {
                component->enableCalled_ = true;
                component->OnEnable();
            }
        } else {
            if (activeInHierarchy()) return;
            if (component->enableCalled_) {
                component->enableCalled_ = false;
                component->OnDisable();
            }
            if (Scene* scene = Scene::Current()) scene->StopRoutinesOf(component);
        }
    }
    if (!self || children_.empty()) return;
    // The children as they are now, held on one stack shared by the nested walks (each takes the
    // top and gives it back), so that a walk takes no buffer of its own. Never freed, so that a
    // switch made while the program ends still finds it.
    static std::vector<ObjectRef>& held = *new std::vector<ObjectRef>;
    const size_t first = held.size();
    struct GiveBack {
        size_t first;
        ~GiveBack() { held.resize(first); }
    } giveBack{first};
    for (const auto& child : children_) held.emplace_back(child.get());
    const size_t end = held.size();
    for (size_t i = first; i < end; ++i) {
        SceneObject* child = held[i].get();
        if (!child || !child->activeSelf_ || child->parent_ != this) continue;
        if (child->activeInHierarchy() == nowActive) child->PropagateActivation(nowActive);
    }
}

void SceneObject::NoteNewContent() {
    // A branch is only quiet under quiet parents, so the climb stops at the first that is not.
    for (SceneObject* object = this; object && object->quietBranch_; object = object->parent_) object->quietBranch_ = false;
}

Component* SceneObject::Attach(std::unique_ptr<Component> owned) {
    Component* component = owned.get();
    component->gameObject_ = this;
    PushBack(components_, std::move(owned), kFirstComponentRoom);
    ForgetLookups();
    NoteNewContent();
    if (activeInHierarchy()) {
        Scene::NoteChange();
        Ref<Component> alive(component);
        component->awoken_ = true;
        component->Awake();
        if (alive && component->enabled_ && !component->enableCalled_ && activeInHierarchy()) {
            component->enableCalled_ = true;
            component->OnEnable();
        }
    }
    return component;
}

SceneObject* NewSceneObject(std::string name, SceneObject* parent) {
    if (!parent) return Scene::Current()->CreateRoot(name);
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    PushBack(parent->children_, std::move(object), kFirstChildRoom);
    parent->NoteNewContent();
    if (raw->activeInHierarchy_) Scene::NoteChange();
    return raw;
}

void Destroy(Object* object) {
    if (!object) return;
    if (Scene* scene = Scene::Current()) scene->QueueDestroy(object);
}
