#pragma once
// What a phone's system tells the app about its life: it is going to the background (another
// app, the lock screen, a hidden browser tab), it is back, or it is being ended. Going away runs
// the game's save at once, inside SDL's event watch rather than when the loop next polls: some
// phones freeze or end the app as soon as the notice has been handled. While in the background
// the loop runs no frames, so game time stands still; coming back restarts the frame clock so
// the time away is not counted as one long frame.
#include <SDL.h>

#include <functional>

class SdlAppLifecycle {
public:
    // Watches SDL's events until destroyed. `leaving` runs once per departure (going to the
    // background, or being ended), however many notices of it arrive.
    explicit SdlAppLifecycle(std::function<void()> leaving);
    ~SdlAppLifecycle();
    SdlAppLifecycle(const SdlAppLifecycle&) = delete;
    SdlAppLifecycle& operator=(const SdlAppLifecycle&) = delete;

    // Applies one event; true if it was one of the app's life. The watch calls this.
    bool Handle(const SDL_Event& event);
    // For back ends whose system has no SDL event for it (a browser tab hidden or shown).
    void EnterBackground();
    void EnterForeground();

    bool paused() const { return paused_; }
    // True once after the app came back: the loop restarts its frame clock.
    bool TakeResumed();

private:
    static int Watch(void* self, SDL_Event* event);
    void Leave();

    std::function<void()> leaving_;
    bool paused_ = false;
    bool resumed_ = false;
    bool left_ = false;  // `leaving` ran for the current departure
};
