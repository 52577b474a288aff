#pragma once
// The clocks of the frame's components, moved by the engine: each frame, just before a component's
// Update, it names the clocks that run this frame (Component::ListClocks) and the frame moves them
// by the frame time, each as it is named. Which clocks run may depend on the component's state,
// never on the clocks' own values, so that naming them first and moving them after (as a jump
// does) comes to the same. The headless clock jump (Scene::SkipQuietFrames) moves them the same way, one
// frame at a time, so a component's timing is written once and a jump leaves every clock exactly
// where as many frames would have left it.
#include <cstddef>
#include <vector>

class Component;

class FrameClocks {
public:
    // The frame's clocks move as they are named, by `deltaTime`; a jump's are listed first.
    static FrameClocks MovingNow(float deltaTime) { return FrameClocks(false, deltaTime); }
    static FrameClocks Listing() { return FrameClocks(true, 0); }

    // Adds the frame time.
    void CountUp(float& seconds) { Take({&seconds, nullptr, Counting::Up, 0}); }
    // Adds the frame time and keeps the clock below `length` by taking whole lengths off (a
    // looping clip; 0 never wraps). `before` receives the value it had before the frame.
    void CountUpWrapping(float& seconds, float length, float& before) {
        Take({&seconds, &before, Counting::Up, length});
    }
    // Takes the frame time while above 0, so it ends slightly below 0, never reset.
    void CountDownToZero(float& seconds) { Take({&seconds, nullptr, Counting::DownToZero, 0}); }
    // What only the passing of time moves but is no single clock (a burst's particles): moved by
    // `advance` with the frame time. A jump calls it only for frames it has found quiet, so no
    // component's quietness may depend on what it moves.
    void Advance(Component& owner, void (*advance)(Component& owner, float deltaTime)) {
        if (listing_) movers_.push_back({&owner, advance});
        else advance(owner, deltaTime_);
    }

    void Clear() {
        clocks_.clear();
        movers_.clear();
    }
    // One frame of `deltaTime` for what was listed: the clocks, and the rest.
    void MoveClocks(float deltaTime) {
        for (const Clock& clock : clocks_) clock.Move(deltaTime);
    }
    void MoveTheRest(float deltaTime) {
        for (const Mover& mover : movers_) mover.advance(*mover.owner, deltaTime);
    }

    // The listed clocks' values (with the values before), to be put back when a jump finds the
    // frame it moved them over was not quiet.
    void Save(std::vector<float>& values) const {
        values.clear();
        for (const Clock& clock : clocks_) {
            values.push_back(*clock.seconds);
            values.push_back(clock.before ? *clock.before : 0.0f);
        }
    }
    void Restore(const std::vector<float>& values) const {
        for (size_t i = 0; i < clocks_.size(); ++i) {
            *clocks_[i].seconds = values[2 * i];
            if (clocks_[i].before) *clocks_[i].before = values[2 * i + 1];
        }
    }

private:
    enum class Counting { Up, DownToZero };
    struct Clock {
        float* seconds;
        float* before;
        Counting counting;
        float wrap;
        void Move(float deltaTime) const {
            if (before) *before = *seconds;
            if (counting == Counting::DownToZero) {
                if (*seconds > 0) *seconds -= deltaTime;
                return;
            }
            *seconds += deltaTime;
            if (wrap > 0)
                while (*seconds >= wrap) *seconds -= wrap;
        }
    };
    struct Mover {
        Component* owner;
        void (*advance)(Component&, float);
    };
    FrameClocks(bool listing, float deltaTime) : listing_(listing), deltaTime_(deltaTime) {}
    void Take(const Clock& clock) {
        if (listing_) clocks_.push_back(clock);
        else clock.Move(deltaTime_);
    }
    bool listing_;
    float deltaTime_;
    std::vector<Clock> clocks_;
    std::vector<Mover> movers_;
};
