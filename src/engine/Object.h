#pragma once
// Base of everything that lives in the scene (scene objects and components), and Ref<T>: a handle
// that reads as null once its object has really been destroyed at the end of a frame.
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Every Ref to an object is linked into a ring that starts at the object: the object's end
// clears them all, so a Ref reads null without asking anything of a freed object, and making or
// copying a Ref takes no allocation. Scene objects live on the game's one thread.
struct RefLink {
    RefLink* prev = nullptr;
    RefLink* next = nullptr;
};
// A Ref's place in the ring and what it points at (null: unlinked).
struct RefNode : RefLink {
    void* target = nullptr;
};

class Object {
public:
    Object() : refs_{&refs_, &refs_} {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Destroy() was called; the object is still readable until the frame ends.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    template <class T>
    friend class Ref;
    mutable RefLink refs_;  // the ring of the Refs to this object
    bool destroyPending_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) LinkAfter(&static_cast<const Object*>(object)->refs_, object);
    }
    // From a Ref to a derived class only; going down to a derived class needs a checked cast
    // of the pointer (dynamic_cast) by the caller.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    Ref(const Ref& other) {
        if (other.node_.target) LinkAfter(&other.node_, other.get());
    }
    Ref(Ref&& other) noexcept { TakePlaceOf(other); }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Unlink();
            if (other.node_.target) LinkAfter(&other.node_, other.get());
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Unlink();
            TakePlaceOf(other);
        }
        return *this;
    }
    ~Ref() { Unlink(); }

    T* get() const { return static_cast<T*>(node_.target); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { Unlink(); }

private:
// A Ref made for a moment and moved on leaves the ring before it ends, which GCC cannot follow.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    void LinkAfter(RefLink* at, T* object) {
        node_.target = const_cast<std::remove_const_t<T>*>(object);
        node_.prev = at;
        node_.next = at->next;
        at->next->prev = &node_;
        at->next = &node_;
    }
    void TakePlaceOf(Ref& other) {
        if (!other.node_.target) return;
        node_ = other.node_;
        node_.prev->next = &node_;
        node_.next->prev = &node_;
        other.node_.target = nullptr;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    void Unlink() {
        if (!node_.target) return;
        node_.prev->next = node_.next;
        node_.next->prev = node_.prev;
        node_.target = nullptr;
    }

    mutable RefNode node_;  // linked into the object's ring exactly while its target is set
};

// Every Ref still linked to the object reads null from now on.
inline Object::~Object() {
    for (RefLink* link = refs_.next; link != &refs_;) {
        RefLink* next = link->next;
        static_cast<RefNode*>(link)->target = nullptr;
        link = next;
    }
}

class SceneObject;
using ObjectRef = Ref<SceneObject>;
