#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace lift {

/// `co_await Seconds(s)` resumes once `s` seconds have passed, and never in the same frame.
struct Seconds {
  explicit Seconds(double seconds) : duration(seconds) {}
  double duration;
};

/// `co_await EndOfFrame()` resumes after the next pass of per-frame callbacks and clips.
struct EndOfFrame {};

/// `co_await request` works for anything derived from this; it is polled once a frame.
class Pending {
 public:
  virtual bool IsDone() const = 0;

 protected:
  ~Pending() = default;
};

/// Names a started routine; 0 names none.
using RoutineId = std::uint64_t;

/// A timed routine: a coroutine that does nothing until it is given to `Component::StartRoutine`.
/// It outlives the call that made it, so it must take its arguments by value and must not be a
/// lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    enum class Wait { Time, FrameEnd, Completion };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(const Pending& work);

    Wait wait = Wait::Time;
    double duration = 0;
    const Pending* pending = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A routine that waits and then calls `action`.
Routine After(double seconds, std::function<void()> action);

}  // namespace lift
