#pragma once
// Staged routines: C++20 coroutines that run across frames.
//
//   Routine Fade() { DoFirstStage(); co_await WaitSeconds{1.5f}; DoSecondStage(); }
//   StartCoroutine(Fade());
//
// The first stage runs inside StartCoroutine. A wait resumes the routine in the first frame
// whose game time has reached the end of the wait (never in the frame that started it);
// NextFrame resumes in the next frame. Routines resume after the frame's updates. A routine
// ends when its component's object is destroyed or made inactive.
#include <exception>
#include <utility>

#include "platform/objects/CoroutineCompat.h"

struct WaitSeconds {
    float seconds;
};
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;        // game time at which a wait has run out
        long long resumeFrame = 0;  // earliest frame in which the routine may resume

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(NextFrame);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !h_ || h_.done(); }
    // True when the routine is waiting and its wait has run out in the current frame.
    bool Due() const;
    void Resume() {
        if (!Done()) h_.resume();
    }
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    std::coroutine_handle<promise_type> h_;
};
