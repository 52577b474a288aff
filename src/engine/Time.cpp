/*
 * Resets the game clock and advances it by one frame at a time.
 */
#include "engine/Time.h"

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = realtime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = -1;
}

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    // At timeScale_ 0 game time stands still while realtime_ runs on.
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    realtime_ += unscaledSeconds;
    ++frameCount_;
}
