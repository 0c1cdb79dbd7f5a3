#pragma once
// The one game clock. Everything that moves reads these, never the wall clock.
#include <cstdint>

namespace lb {

class Time {
public:
    static float timeScale() { return timeScale_; }
    // 0 stops game time: game-time waits, invocations and scaled dt stand still.
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float deltaTime() { return deltaTime_; }          // this frame, scaled
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }                   // scaled seconds since start
    static double unscaledTime() { return unscaledTime_; }   // real seconds since start
    static uint64_t frameCount() { return frameCount_; }
    // The engine caps the frame rate at this many frames per second (60 by default).
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

private:
    friend class Engine;
    static inline float timeScale_ = 1;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace lb
