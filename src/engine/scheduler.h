#pragma once

#include <list>

#include "engine/clock.h"
#include "engine/routine.h"

namespace lift {

class Component;

/// Runs the timed routines of all components, in the order in which they were started.
/// Stopping only marks a routine, since it may be the one that is running; `Sweep` frees it.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  /// Runs `routine` up to its first wait.
  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  /// Resumes the routines whose time has come or whose work is done.
  void ResumeDue();
  void ResumeAtEndOfFrame();

  /// Frees stopped and finished routines. No routine may be running.
  void Sweep();

 private:
  struct Entry {
    RoutineId id;
    const Component* owner;
    Routine routine;
    bool stopped = false;
    double wakeTime = 0;
    std::uint64_t waitingSinceFrame = 0;
  };

  void Resume(Entry& entry);
  template <class Predicate>
  void ResumeIf(Predicate isDue);

  const Clock& clock_;
  std::list<Entry> entries_;
  RoutineId lastId_ = 0;
};

}  // namespace lift
