// Resumable routines: C++20 coroutines owned by a component.
//
//   eng::Routine Blink(MyComp* self) {
//       co_await eng::WaitForSeconds(0.5f);   // scaled time
//       co_await eng::NextFrame();
//   }
//   StartRoutine(Blink(this));
//
// A routine stops (its frame is destroyed) when its owner is destroyed or
// deactivated, or when stopped through its handle.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

// What a suspended routine waits for; polled once per frame by the scheduler.
struct RoutineWait {
    enum class Kind { NextFrame, Scaled, Realtime, Until } kind = Kind::NextFrame;
    double seconds = 0;                 // for Scaled / Realtime
    std::function<bool()> predicate;    // for Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<> continuation;  // a parent routine awaiting this one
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
    bool Valid() const { return bool(handle_); }

    // Lets one routine wait for another: `co_await Child(this);`
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<> parent) noexcept;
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
    template <class P> void await_suspend(std::coroutine_handle<P> h) noexcept { h.promise().wait = wait; }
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
