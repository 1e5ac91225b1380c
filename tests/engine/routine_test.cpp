/*
 * Runs coroutines on the bench's frames and reads from the notes they leave which ones resumed,
 * and in what order. Routines belong to the component that started them, so stopping them all on
 * one script spares those of another.
 */
#include <gmock/gmock.h>

#include "support/bench.h"

namespace lift {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test, public test::Bench {
 protected:
  // The text is taken by value so that it lives in the coroutine's frame; the caller's temporary
  // is gone by the time the wait ends.
  Routine Note(std::string what, double seconds) {
    co_await Seconds(seconds);
    notes.push_back(what);
  }

  Component& script = Place<Component>("Script");
  std::vector<std::string> notes;
};

TEST_F(Routines, ResumeInTheFirstFrameAtOrAfterTheirTime) {
  script.StartRoutine(Note("one second", 1));
  for (int frame = 1; frame < 60; ++frame) Step();
  EXPECT_THAT(notes, ElementsAre());
  Step();
  EXPECT_THAT(notes, ElementsAre("one second"));
}

TEST_F(Routines, NeverResumeAWaitOfNoTimeInTheFrameThatBeganIt) {
  struct Starter : Component {
    void Update() override {
      // A new routine starts in each frame. In the second frame the first one resumes while the
      // newest still waits, so the count is 1.
      StartRoutine(After(0, [this] { ++resumed; }));
    }
    int resumed = 0;
  };
  const auto& starter = Place<Starter>("Starter");
  Step();
  EXPECT_EQ(starter.resumed, 0);
  Step();
  EXPECT_EQ(starter.resumed, 1);
}

/// Stops everything, starts a successor, and then goes on using its own frame.
Routine Restart(Component* owner, std::vector<std::string>* notes) {
  // This lives in the routine's own frame, so reading it after the stop requires that frame to
  // outlast the call.
  const std::string local(100, 'x');
  co_await EndOfFrame();
  owner->StopAllRoutines();
  owner->StartRoutine(After(0.1, [notes] { notes->push_back("successor"); }));
  notes->push_back("went on with " + local.substr(99));
  co_await EndOfFrame();
  notes->push_back("resumed although stopped");
}

TEST_F(Routines, StoppedFromInsideRunToTheirNextWaitAndNoFurther) {
  script.StartRoutine(Restart(&script, &notes));
  script.StartRoutine(Note("sibling", 0.05));
  Place<Component>("Other").StartRoutine(Note("of another script", 0.5));
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("went on with x", "successor", "of another script"));
}

TEST_F(Routines, CanBeStoppedOneByOneEvenWhenDueInTheSameFrame) {
  RoutineId victim = 0;
  // The id is captured by reference because it is assigned after this routine starts.
  script.StartRoutine(After(0.1, [&] { script.StopRoutine(victim); }));
  victim = script.StartRoutine(Note("victim", 0.1));
  script.StartRoutine(Note("bystander", 0.1));
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("bystander"));
}

TEST(Clock, SmoothsAndLimitsAHitch) {
  Clock clock;
  clock.Advance(0.02f);
  clock.Advance(5);
  EXPECT_EQ(clock.FrameTime(), Clock::kLongestFrame);
  EXPECT_GT(clock.SmoothFrameTime(), 0.02f);
  EXPECT_LT(clock.SmoothFrameTime(), Clock::kLongestFrame / 2);
}

}  // namespace
}  // namespace lift
