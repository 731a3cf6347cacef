// Waiting routines: C++20 coroutines that pause for game seconds or one
// frame and resume on the main thread. A routine belongs to a component and
// is destroyed with it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "../scene/handle.h"

namespace tw {

class Component;

class Routine {
public:
    struct promise_type {
        double wake_at = 0;               ///< game time at which a seconds-wait ends
        std::uint64_t earliest_frame = 0; ///< never resumes before this frame
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// `co_await wait(s)`: resume after s game seconds (at the first frame whose clock reaches it).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitSeconds wait(double seconds) { return {seconds}; }

/// `co_await next_frame()`: resume in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitFrame next_frame() { return {}; }

/// Every live routine, with its owner. Resumed once per frame by the engine.
class RoutineScheduler {
public:
    void start(Component* owner, Routine routine);
    /// Resumes every routine whose wait is over; routines started meanwhile wait for their own time.
    void resume_due();
    /// Destroys every routine of `owner` (its object went away).
    void drop_owner(const Component* owner);
    /// Game seconds until the next routine may resume (0: in the next frame); infinity when none waits.
    double seconds_until_due() const;
    std::size_t size() const { return entries_.size(); }
    void clear();
    ~RoutineScheduler() { clear(); }

    static RoutineScheduler& main();

private:
    struct Entry {
        HandleId owner;
        Routine::Handle handle;
    };
    /// Resumes one routine; false when it is over (finished or stopped from inside).
    bool resume(Routine::Handle h);
    std::vector<Entry> entries_;
    bool resuming_ = false;
    // Routines running right now (one resumes another by starting it); a routine
    // stopped from inside itself is destroyed only once it has suspended.
    std::vector<Routine::Handle> running_;
    std::vector<Routine::Handle> stopped_running_;
};

}  // namespace tw
