// Timed routines (coroutines) on the game clock:
//     Routine Blink(Node* n) { co_await WaitSeconds(0.5f); n->SetActive(false); }
//     StartRoutine(Blink(node()));
// A routine runs at once up to its first wait. Waits: WaitSeconds(s) ends at the first frame
// at or after s seconds of game time (never in the frame it started, even for 0),
// NextFrame() ends in the next frame, EndOfFrame() after the frame is drawn. A routine may
// co_await another Routine, which runs to its end first. Routines belong to a component and
// are dropped for good when its node is hidden or destroyed.
#pragma once
#include "platform/scene/Coroutine.h"
#include <cstdint>
#include <exception>
#include <utility>

namespace fw {

using RoutineId = uint64_t;

class Routine {
public:
    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Child };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0;
        coro::coroutine_handle<promise_type> child;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // co_await of a child routine: the child runs to its end before the parent goes on.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Waits s seconds of game time.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

// Waits until the current frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

}  // namespace fw
