#pragma once
// Game time of the current frame. The engine advances it once per frame, before any update.
class Time {
public:
    static double time() { return time_; }       // seconds since the run started
    static float deltaTime() { return delta_; }  // duration of the current frame, seconds
    static long long frameCount() { return frame_; }

    static void Advance(float dt) {
        delta_ = dt;
        time_ += dt;
        ++frame_;
    }
    static void Reset() { time_ = 0, delta_ = 0, frame_ = 0; }

private:
    static inline double time_ = 0;
    static inline float delta_ = 0;
    static inline long long frame_ = 0;
};
