#pragma once
// Base of everything that lives in the scene (scene objects and components), and Ref<T>: a handle
// that reads as null once its object has really been destroyed at the end of a frame.
#include <memory>
#include <type_traits>

class Object {
public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *token_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Shared with every Ref to this object; cleared when the object is freed.
    const std::shared_ptr<Object*>& Token() const { return token_; }
    // Destroy() was called; the object is still readable until the frame ends.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    std::shared_ptr<Object*> token_;
    bool destroyPending_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) token_ = object->Token();
    }
    // From a Ref to a derived class only; going down to a derived class needs a checked cast
    // of the pointer (dynamic_cast) by the caller.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

private:
    std::shared_ptr<Object*> token_;
    T* ptr_ = nullptr;
};

class SceneObject;
using ObjectRef = Ref<SceneObject>;
