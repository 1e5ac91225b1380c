/*
 * Each co_await here only records in the promise what the routine waits for and then suspends; the
 * scheduler reads that record to decide when to resume.
 */
#include "engine/routine.h"

#include <exception>
#include <string>

#include "engine/log.h"

namespace lift {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& failure) {
    Log::Error(std::string("A timed routine failed: ") + failure.what());
  }
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
  wait = Wait::Time;
  duration = seconds.duration;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = Wait::FrameEnd;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Pending& work) {
  wait = Wait::Completion;
  // Only the address is kept, so the awaited object must live until the routine resumes.
  pending = &work;
  return {};
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine After(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace lift
