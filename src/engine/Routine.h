#pragma once
// Timed routines: C++20 coroutines started on a component with Component::StartRoutine.
//
//   Routine Blink(float delay) {
//       co_await WaitForSeconds(delay);   // game time
//       co_await NextFrame();             // the next frame's routine pass
//       co_await NextQuietFrame();        // the same, for a step that only moves its object
//       co_await EndOfFrame();            // after every routine of this frame
//       co_await NextFixedStep();         // the next fixed step
//       co_await OtherRoutine();          // runs a nested routine to its end
//   }
//
// A routine starts running at once when started, up to its first wait. It stops, with its frame
// destroyed, when its component's object is switched off or destroyed, or when stopped by handle.
// Coroutine lambdas should take their state as parameters, not captures.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/Coroutine.h"

enum class RoutineWait { None, Seconds, NextFrame, QuietFrame, EndOfFrame, FixedStep };

// A routine hands control to a nested one, and back to its parent when it ends, by returning the
// next coroutine from await_suspend, which the compiler turns into a tail call. The browser
// build's clang 14 cannot make that call without WebAssembly's tail-call feature (which older
// phone browsers lack), so there each hand-over is queued and one loop at the bottom of the
// stack resumes them in turn; the stack stays as flat as a tail call would keep it.
#if defined(__EMSCRIPTEN__) && !defined(__wasm_tail_call__)
#define GLOAMVAT_ROUTINE_HANDOVER_LOOP 1
namespace routine_detail {
inline void HandOver(coro::coroutine_handle<> next) {
    static coro::coroutine_handle<>* queued = nullptr;  // set while a loop below runs
    if (queued) {
        *queued = next;
        return;
    }
    coro::coroutine_handle<> pending = next;
    queued = &pending;
    while (pending) {
        coro::coroutine_handle<> now = std::exchange(pending, {});
        now.resume();
    }
    queued = nullptr;
}
}  // namespace routine_detail
#endif

// What the innermost running routine of one started chain waits for.
struct RoutineState {
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;       // game time, for Seconds
    uint64_t frameIssued = 0;  // the frame in which the wait began
    coro::coroutine_handle<> leaf;
    bool done = false;
    std::exception_ptr error;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        coro::coroutine_handle<promise_type> continuation;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#ifdef GLOAMVAT_ROUTINE_HANDOVER_LOOP
            // Nothing of this frame is touched after the hand-over: the parent may destroy it.
            void await_suspend(coro::coroutine_handle<promise_type> self) noexcept {
                auto& promise = self.promise();
                if (promise.state && !promise.state->error && promise.continuation) {
                    promise.state->leaf = promise.continuation;
                    routine_detail::HandOver(promise.continuation);
                    return;
                }
                if (promise.state) promise.state->done = true;
            }
#else
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> self) noexcept {
                auto& promise = self.promise();
                if (promise.state && !promise.state->error && promise.continuation) {
                    promise.state->leaf = promise.continuation;
                    return promise.continuation;
                }
                if (promise.state) promise.state->done = true;
                return coro::noop_coroutine();
            }
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (state) state->error = std::current_exception();
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one; the wait ends when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
#ifdef GLOAMVAT_ROUTINE_HANDOVER_LOOP
    void await_suspend(Handle parent) noexcept {
        auto& child = handle_.promise();
        child.state = parent.promise().state;
        child.continuation = parent;
        child.state->leaf = handle_;
        child.state->wait = RoutineWait::None;
        routine_detail::HandOver(Handle(handle_));  // a copy: this awaiter may be gone afterwards
    }
#else
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& child = handle_.promise();
        child.state = parent.promise().state;
        child.continuation = parent;
        child.state->leaf = handle_;
        child.state->wait = RoutineWait::None;
        return handle_;
    }
#endif
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace routine_detail {
void BeginWait(RoutineState& state, RoutineWait wait, double seconds);
}

// Waits this many seconds of game time (scaled time); a wait of 0 still ends next frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routine_detail::BeginWait(*h.promise().state, RoutineWait::Seconds, seconds); }
    void await_resume() const noexcept {}
};

template <RoutineWait kWait>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routine_detail::BeginWait(*h.promise().state, kWait, 0); }
    void await_resume() const noexcept {}
};
using NextFrame = SimpleWait<RoutineWait::NextFrame>;
// The next frame, as NextFrame, for a routine whose next step only moves its own object's local
// place from where it alone puts it, by the frame time, and then waits again or ends (a slide to
// a tile), started on its own rather than awaited by another routine. The headless clock jump
// runs such steps inside the frames it jumps, instead of stopping for them.
using NextQuietFrame = SimpleWait<RoutineWait::QuietFrame>;
using EndOfFrame = SimpleWait<RoutineWait::EndOfFrame>;
using NextFixedStep = SimpleWait<RoutineWait::FixedStep>;

// Names a started routine so it can be stopped; 0 is no routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
