#pragma once
// Game time. The game reads time only from here, so tests and the simulator step it exactly.
#include <cstdint>

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Game time in seconds since the scene started (scaled).
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static uint64_t frameCount() { return frameCount_; }
    // Frames per second the window loop aims for; -1 means as fast as the display allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }

private:
    friend class Scene;
    static void Reset();
    static void BeginFrame(float unscaledSeconds);

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
};
