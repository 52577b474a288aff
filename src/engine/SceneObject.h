#pragma once
// A scene object: name, active flag, place in the hierarchy, transform and components.
// It is owned by its parent, or by the scene as a root. Destroy() takes effect at the end of the
// frame; until then it stays readable.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class Component;
class Scene;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;

    // Transform: local values are public, world values derived from the parents.
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    // Moves the object under `newParent` (null: the scene root), as the last child.
    void SetParent(SceneObject* newParent, bool worldPositionStays = false);
    size_t childCount() const { return children_.size(); }
    SceneObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // A descendant by slash-separated names ("Board/Tile"), or null.
    SceneObject* Find(const std::string& path) const;
    // The first descendant (depth first) with this name, or null.
    SceneObject* FindDeep(const std::string& name) const;
    bool IsChildOf(const SceneObject* ancestor) const;

    // Active flags.
    bool activeSelf() const { return activeSelf_; }
    // Kept up to date whenever this object or a parent is switched or moved, because every frame
    // asks it of every object.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend SceneObject* NewSceneObject(std::string name, SceneObject* parent);
    Component* Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    // Sets activeInHierarchy_ from the parent, and then the children's where it changed.
    void RefreshActiveInHierarchy();
    // The component list changed: earlier answers of GetComponent no longer hold.
    void ForgetLookups() { lookups_.clear(); }
    // A component or child came into this object: it and its parents may no longer be quiet.
    void NoteNewContent();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Set by the frame's list walk: this object and everything under it was switched on and
    // every component had started and has neither Update nor FixedUpdate, which stays so until
    // a component or child is added; the walk then passes over the whole branch.
    bool quietBranch_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by type (null included) until the component list changes: the game
    // asks the same object for the same few types many times a frame, and a dynamic_cast over
    // every component each time was a fifth of the frame.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
};

// Creates an object in the current scene, under `parent` or at the root.
SceneObject* NewSceneObject(std::string name, SceneObject* parent = nullptr);
// Queues the object (with its children) or the component for destruction at the end of the frame.
void Destroy(Object* object);

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    // Types are told apart by the address of their type_info: a type seen under two addresses
    // only takes two entries, never a wrong answer.
    const std::type_info* wanted = &typeid(T);
    for (const Lookup& lookup : lookups_)
        if (lookup.type == wanted) return static_cast<T*>(lookup.found);
    T* found = nullptr;
    for (const auto& component : components_)
        if ((found = dynamic_cast<T*>(component.get()))) break;
    lookups_.push_back({wanted, found});
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    for (const auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Either header gives both classes, whichever is included first.
#include "engine/Component.h"
