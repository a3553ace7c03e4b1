#pragma once
// Routines that wait and resume: C++20 coroutines run by the world after the frame's scheduled calls.
//
//   Routine Loader::loadIsland() {
//       co_await WaitForSeconds(0.5f);             // game time: stands still at time scale 0
//       auto load = Templates::loadAsync("Islands/North");
//       co_await WaitUntil([load] { return load->isDone(); });
//       ...
//   }
//   startRoutine(loadIsland());
//
// A routine stops with its component's object (destroyed or deactivated).
#include <coroutine>
#include <functional>
#include <memory>

struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// Awaitables. Each suspends the routine and records what it waits for.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline RoutineAwait NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
inline RoutineAwait WaitForSeconds(float s) {
    return {RoutineWait{RoutineWait::Kind::GameSeconds, s, {}}};
}
inline RoutineAwait WaitForRealSeconds(float s) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, s, {}}};
}
inline RoutineAwait WaitUntil(std::function<bool()> f) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(f)}};
}
