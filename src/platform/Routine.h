#pragma once
// Timed sequences as C++20 coroutines. A function returning `Routine` may `co_await`:
//   WaitSeconds(s)      game time: stands still while the time scale is 0
//   WaitRealSeconds(s)  real time: runs while paused
//   NextFrame()         the routine step of the next frame
//   EndOfFrame()        the end-of-frame step (after rendering) of this frame
//   WaitUntil(pred)     checked at every routine step until it answers true
//   another Routine     runs it to completion as a nested step
// Routines are owned by a Component (Component::StartRoutine) and never outlive it: deactivating
// or destroying the owner's object stops them. Waits are checked at frame boundaries.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's libc++ still keeps the coroutine library under experimental/.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace lb {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Nested };
    Kind kind = Kind::None;
    double remaining = 0;              // seconds left for the two timed waits
    uint64_t frame = 0;                // frame in which the wait began (NextFrame / EndOfFrame)
    std::function<bool()> predicate;   // for Until

    static RoutineWait Of(Kind k, double seconds = 0) {
        RoutineWait w;
        w.kind = k;
        w.remaining = seconds;
        return w;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> parent;  // routine that awaits this one, if nested
        std::coroutine_handle<promise_type> child;   // nested routine this one waits on
        bool done = false;

        // Coroutine frames come from a small free list, so that starting a routine in a steady
        // frame (a freeze, a poison tick) does not reach the heap once the game has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                // A nested routine hands control straight back to the one that awaited it.
                auto parent = h.promise().parent;
                if (parent) {
                    parent.promise().child = {};
                    parent.promise().wait = {};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over (to the scheduler or to an awaiting parent).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        Handle child = handle_;
        child.promise().parent = awaiting;
        awaiting.promise().child = child;
        awaiting.promise().wait = RoutineWait::Of(RoutineWait::Kind::Nested);
        return child;  // the nested routine starts at once, up to its first wait
    }
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter WaitSeconds(float seconds);
detail::WaitAwaiter WaitRealSeconds(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Identifies a started routine for StopRoutine. 0 is never a valid id.
using RoutineId = uint64_t;

}  // namespace lb
