// Resumable routines: C++20 coroutines owned by a component.
//
//   eng::Routine Blink(MyComp* self) {
//       co_await eng::WaitForSeconds(0.5f);   // scaled time
//       co_await eng::NextFrame();
//       co_await Child(self);                 // runs Child to its end first
//   }
//   StartRoutine(Blink(this));
//
// StartRoutine runs the body at once up to its first wait. After that the
// scheduler resumes it in the frame's Calls phase (after the due delayed
// calls), in the order routines were started, at most once per frame per
// wait: every wait, even WaitForSeconds(0), lasts until a later frame. A
// routine awaiting a child starts the child at once and continues in the same
// pass the child ends in. Scaled waits do not advance while the time scale is
// 0; NextFrame, WaitUntil and real-time waits do.
//
// A routine stops (its frame is destroyed, with its children) when its owner
// is destroyed or its object deactivated, or when stopped through its handle.
// Disabling the owning component alone does not stop it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

// What a suspended routine waits for; polled once per frame by the scheduler.
struct RoutineWait {
    enum class Kind { NextFrame, Scaled, Realtime, Until } kind = Kind::NextFrame;
    double seconds = 0;               // for Scaled / Realtime
    std::function<bool()> predicate;  // for Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool waitArmed = false;                      // the scheduler has turned `wait` into a deadline
        double deadline = 0;                         // Scaled: Time::Now(); Realtime: Time::UnscaledNow()
        std::int64_t waitFrame = 0;                  // frame the wait began in
        std::coroutine_handle<promise_type> child;   // a routine this one awaits
        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle Get() const { return handle_; }
    bool Valid() const { return bool(handle_); }

    // Lets one routine wait for another: `co_await Child(this);`. The awaited
    // Routine object stays in the parent's frame, so it owns the child.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine; stale once it has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> running) : running_(std::move(running)) {}
    bool Running() const { return running_ && *running_; }
    const std::shared_ptr<bool>& Token() const { return running_; }

private:
    std::shared_ptr<bool> running_;
};

// Awaitables
struct WaitBase {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        h.promise().wait = wait;
        h.promise().waitArmed = false;
    }
    void await_resume() const noexcept {}
};
struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(double s) { wait = {RoutineWait::Kind::Scaled, s, {}}; }
};
struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(double s) { wait = {RoutineWait::Kind::Realtime, s, {}}; }
};
struct WaitUntil : WaitBase {
    explicit WaitUntil(std::function<bool()> p) { wait = {RoutineWait::Kind::Until, 0, std::move(p)}; }
};
struct NextFrame : WaitBase {
    NextFrame() { wait = {RoutineWait::Kind::NextFrame, 0, {}}; }
};

}  // namespace eng
