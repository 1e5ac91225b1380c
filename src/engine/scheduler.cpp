/*
 * Keeps the started routines in a list and resumes each when the wait recorded in its promise is
 * over. Stopping sets a flag that both resume passes skip, and the sweep later erases the flagged
 * entries.
 */
#include "engine/scheduler.h"

namespace lift {
namespace {

using Wait = Routine::promise_type::Wait;

/// Frame times are floats: without slack, sixty frames of 1/60 s could fall short of a second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  Entry& entry = entries_.emplace_back(Entry{++lastId_, &owner, std::move(routine)});
  // The routine may start others while it runs; a list keeps `entry` in place when it grows.
  Resume(entry);
  return entry.id;
}

void Scheduler::Stop(RoutineId id) {
  for (Entry& entry : entries_) entry.stopped |= entry.id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (Entry& entry : entries_) entry.stopped |= entry.owner == &owner;
}

void Scheduler::Resume(Entry& entry) {
  const Routine::Handle handle = entry.routine.handle_;
  handle.resume();
  // The |= preserves a stop that the routine asked for while it was running.
  entry.stopped |= handle.done();
  // Counted from this resume: at 10 s, a wait of 2 s gives 12. Other kinds of wait leave the value
  // unused.
  entry.wakeTime = clock_.Now() + handle.promise().duration;
  entry.waitingSinceFrame = clock_.Frame();
}

template <class Predicate>
void Scheduler::ResumeIf(Predicate isDue) {
  // Routines that are started during this pass wait for the next.
  const RoutineId newest = lastId_;
  for (Entry& entry : entries_) {
    // Ids rise along the list, so every later entry is new too.
    if (entry.id > newest) break;
    if (!entry.stopped && isDue(entry, entry.routine.handle_.promise())) Resume(entry);
  }
}

void Scheduler::ResumeDue() {
  ResumeIf([this](const Entry& entry, const Routine::promise_type& promise) {
    // This holds back even a wait of zero seconds, or for work that is already done, until a later
    // frame.
    if (entry.waitingSinceFrame == clock_.Frame()) return false;
    if (promise.wait == Wait::Completion) return promise.pending->IsDone();
    return promise.wait == Wait::Time && clock_.Now() + kTimeSlack >= entry.wakeTime;
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeIf([](const Entry&, const Routine::promise_type& promise) {
    return promise.wait == Wait::FrameEnd;
  });
}

void Scheduler::Sweep() {
  entries_.remove_if([](const Entry& entry) { return entry.stopped; });
}

}  // namespace lift
