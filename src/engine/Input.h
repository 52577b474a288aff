#pragma once
// Pointer input (mouse and first touch alike), the back key, and the first touch's phase.
// Back ends queue events; each frame applies them in order and routes presses to the topmost
// TouchArea under the pointer. The release goes to the area that took the press, wherever the
// pointer is then, as a collider's mouse events do.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/WorldBounds.h"

enum class TouchPhase { None, Began, Moved, Stationary, Ended };

// A rectangle on an object that takes presses. Size and centre are in the object's local units.
class TouchArea : public Component {
public:
    TouchArea();
    ~TouchArea() override;

    Vector2 size{1, 1};
    Vector2 center{0, 0};
    // Higher wins among overlapping areas; then the nearer z; then the later in scene order.
    int sortingOrder = 0;
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool ContainsWorldPoint(Vector3 world) const;
    // The rectangle the area covers in the world, with its object's position and scale (layouts
    // stand upright, so rotation is left out).
    WorldBounds Bounds() const;

private:
    friend class Input;
    // Every area that exists, in no order: a press looks only at these instead of walking the
    // whole scene, and puts the few under the pointer into scene order itself.
    // Never freed, so an area outliving the program's other statics can still leave it.
    static std::vector<TouchArea*>& All();
    size_t indexInAll_ = 0;
};

class Input {
public:
    enum class EventKind { PointerDown, PointerMove, PointerUp, BackKey };
    struct Event {
        EventKind kind;
        Vector2 screen;  // pixels from the bottom-left
    };

    static void Queue(Event event) { queue_.push_back(event); }
    static void QueuePointerDown(Vector2 screen) { Queue({EventKind::PointerDown, screen}); }
    static void QueuePointerMove(Vector2 screen) { Queue({EventKind::PointerMove, screen}); }
    static void QueuePointerUp(Vector2 screen) { Queue({EventKind::PointerUp, screen}); }
    static void QueueBackKey() { Queue({EventKind::BackKey, {}}); }

    // Applies the queued events; the scene calls it at the start of every frame.
    static void ProcessFrame();
    // Nothing is queued, held or just pressed or released: a frame's ProcessFrame changes nothing.
    static bool IsSettled() {
        return queue_.empty() && !held_ && !downThisFrame_ && !upThisFrame_ && !backThisFrame_ && !movedThisFrame_ &&
               phase_ == TouchPhase::None;
    }
    static void Reset();
    // Told of every queued event just before a frame applies it (a battle's recording listens).
    static inline std::function<void(const Event&)> onEventApplied;

    static Vector3 mousePosition() { return {position_.x, position_.y, 0}; }
    static bool GetMouseButton() { return held_; }
    static bool GetMouseButtonDown() { return downThisFrame_; }
    static bool GetMouseButtonUp() { return upThisFrame_; }
    static int touchCount() { return held_ || upThisFrame_ ? 1 : 0; }
    static TouchPhase firstTouchPhase() { return phase_; }
    static bool GetBackKeyDown() { return backThisFrame_; }
    // The area that took the current press, if it still exists.
    static TouchArea* pressedArea() { return pressed_.get(); }
    // The topmost active area under a screen point, or null.
    static TouchArea* AreaAt(Vector2 screen);

private:
    static inline std::vector<Event> queue_;
    static inline Vector2 position_;
    static inline bool held_ = false;
    static inline bool downThisFrame_ = false;
    static inline bool upThisFrame_ = false;
    static inline bool backThisFrame_ = false;
    static inline bool movedThisFrame_ = false;
    static inline TouchPhase phase_ = TouchPhase::None;
    static inline Ref<TouchArea> pressed_;
};
