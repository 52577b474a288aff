#pragma once
// Base of everything that lives in the scene (scene objects and components), and Ref<T>: a handle
// that reads as null once its object has really been destroyed at the end of a frame.
#include <cstddef>
#include <cstdint>
#include <type_traits>

class Object;

// What an object shares with the Refs to it: the object while it lives, null after. It outlives
// the object while Refs hold it. Made on the first Ref only (most of an item's objects are never
// held), and counted without atomics: scene objects live on the game's one thread.
struct ObjectToken {
    Object* object;
    uint32_t holders;  // the Refs, and the object itself while it lives
};

class Object {
public:
    Object() = default;
    virtual ~Object() {
        if (!token_) return;
        token_->object = nullptr;
        Release(token_);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Shared with every Ref to this object (made on first use); cleared when the object is freed.
    // The caller that keeps it counts itself with Hold and lets go with Release.
    ObjectToken* Token() const {
        if (!token_) token_ = new ObjectToken{const_cast<Object*>(this), 1};
        return token_;
    }
    static void Hold(ObjectToken* token) { ++token->holders; }
    static void Release(ObjectToken* token) {
        if (--token->holders == 0) delete token;
    }
    // Destroy() was called; the object is still readable until the frame ends.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    mutable ObjectToken* token_ = nullptr;
    bool destroyPending_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) {
            token_ = object->Token();
            Object::Hold(token_);
        }
    }
    // From a Ref to a derived class only; going down to a derived class needs a checked cast
    // of the pointer (dynamic_cast) by the caller.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    Ref(const Ref& other) : token_(other.token_), ptr_(other.ptr_) {
        if (token_) Object::Hold(token_);
    }
    Ref(Ref&& other) noexcept : token_(other.token_), ptr_(other.ptr_) {
        other.token_ = nullptr;
        other.ptr_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (other.token_) Object::Hold(other.token_);
        if (token_) Object::Release(token_);
        token_ = other.token_;
        ptr_ = other.ptr_;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            if (token_) Object::Release(token_);
            token_ = other.token_;
            ptr_ = other.ptr_;
            other.token_ = nullptr;
            other.ptr_ = nullptr;
        }
        return *this;
    }
    ~Ref() {
        if (token_) Object::Release(token_);
    }

    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

private:
    ObjectToken* token_ = nullptr;
    T* ptr_ = nullptr;
};

class SceneObject;
using ObjectRef = Ref<SceneObject>;
