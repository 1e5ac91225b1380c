/*
 * Checks the trackers that decide whether a step of an exercise may be done now. With States, a
 * test first registers rows by InitExerciseState and then reports names to UpdateState, which
 * returns -1 or the index of the skipped row to complain about. Further tests cover the objects
 * that a row makes touchable, the callback whose target is kept in the state list, and
 * States_solvane, which accepts nothing but the step that is due.
 */
#include "core/states.h"

#include <gmock/gmock.h>

#include "core/aids/states_solvane.h"
#include "core/callback.h"
#include "support/bench.h"
#include "support/recorder.h"

namespace lift::test {
namespace {

using enum States::CheckCon;

// A skipped Critical step goes before an earlier NotCritical one, and among equals the first is
// reported. OnlyCheckWithHelp counts as skipped only with help on, and when tried without help it
// is accepted. VideoError goes before Critical if the step tried is ShowVideo; otherwise it has no
// such precedence.
TEST(States, ReportsTheSkippedStepThatMattersMost) {
  // The first step is done, and the last is tried.
  const struct {
    std::vector<States::CheckCon> kinds;
    bool help;
    int reported;
    bool critical;
  } cases[]{{{Critical, NotCritical}, true, -1, false},
            {{Critical, NotCritical, NotCritical, NotCritical}, true, 1, false},
            {{Critical, NotCritical, Critical, Critical, NotCritical}, true, 2, true},
            {{Critical, OnlyCheckWithHelp, NotCritical}, true, 1, false},
            {{Critical, OnlyCheckWithHelp, NotCritical}, false, -1, false},
            {{Critical, OnlyCheckWithHelp, NotCritical, NotCritical}, false, 2, false},
            {{Critical, Critical, OnlyCheckWithHelp}, true, 1, true},
            {{Critical, Critical, OnlyCheckWithHelp}, false, -1, true},
            {{Critical, Critical, VideoError, ShowVideo}, true, 2, true},
            {{Critical, Critical, ShowVideo}, true, 1, true},
            {{Critical, NotCritical, VideoError, NotCritical}, true, 1, false}};
  for (int number = 0; const auto& test : cases) {
    SCOPED_TRACE(number++);
    Bench bench;
    States& states = States::Instance();
    std::string name;
    for (const States::CheckCon kind : test.kinds) {
      // A step is named after its index, so the index returned can be compared with the name and
      // the error text.
      name = std::to_string(states.Steps().size());
      states.InitExerciseState({name}, kind, "error " + name, 0);
    }
    ASSERT_EQ(states.UpdateState("0", test.help), -1);

    EXPECT_EQ(states.UpdateState(name, test.help), test.reported);
    EXPECT_EQ(states.GetExerciseCritical(), test.critical);
    EXPECT_EQ(states.GetExersiciseValue(name), test.reported == -1);
    // Finishing depends on the last step. An accepted last step ends the exercise even if an
    // unchecked one before it was never done.
    EXPECT_EQ(states.HasFinished(), test.reported == -1);
    if (test.reported != -1) {
      EXPECT_EQ(states.GetExerciseError(), "error " + std::to_string(test.reported));
    }
  }
}

TEST(States, FollowsTheFirstRowOfANameAndCountsTheDoneSteps) {
  Bench bench;
  States& states = States::Instance();
  states.InitExerciseState({"door"}, NotCritical, "", 0);
  states.InitExerciseState({"key", "spare key"}, NotCritical, "no key", 0);
  states.InitExerciseState({"door"}, NotCritical, "open door", 0);
  EXPECT_EQ(states.GetComments(), "no key, open door");

  // The second "door" finds the first row again, which is already done, so the third row stays
  // open and the count stops at 2 of 3. An unknown name is ignored and also gives -1.
  for (const char* name : {"door", "spare key", "door", "no step"}) {
    EXPECT_EQ(states.UpdateState(name, true), -1) << name;
  }
  // Row 0 is where the last known name, "door", was found.
  EXPECT_EQ(states.CurrentState(), 0);
  EXPECT_TRUE(states.GetExersiciseValue("key"));
  EXPECT_FALSE(states.HasFinished());
  EXPECT_EQ(states.CompletedString, "2 of 3");

  states.PushState("flag");
  states.ClearStates();
  // With no rows left there is nothing to do, which counts as finished. The completed text,
  // however, keeps its last value.
  EXPECT_TRUE(states.HasFinished());
  EXPECT_FALSE(states.GetStateValueB("flag"));
  EXPECT_EQ(states.CompletedString, "2 of 3");
}

TEST(States, ARefusedStepWithAVideoIsCritical) {
  Bench bench;
  States& states = States::Instance();
  states.InitExerciseState({"a"}, NotCritical, "", 0);
  // The longer form adds a video, here 7. It makes the refusal critical although both rows are
  // NotCritical.
  states.InitExerciseState({"b"}, NotCritical, "", "", 0, 7);
  EXPECT_EQ(states.UpdateState("b", true), 0);
  EXPECT_TRUE(states.GetExerciseCritical());
}

TEST(States, OnlyThePlainFormMakesClickObjectsTouchable) {
  Bench bench;
  const SceneObject& door = bench.engine.CreateObject("click_door");
  const SceneObject& lamp = bench.engine.CreateObject("lamp");
  const SceneObject& key = bench.engine.CreateObject("click_key");
  // "click_gone" has no object and must not stop the names after it. The lamp exists but lacks the
  // click_ prefix, so it stays as it was.
  States::Instance().InitExerciseState({"click_gone", "lamp", "click_door"}, Critical, "", 0);
  States::Instance().InitExerciseState({"click_key"}, Critical, "", "remember", 0);

  EXPECT_EQ(door.tag + " " + door.layer, "click_object mouseOver");
  EXPECT_EQ(lamp.layer + " " + key.layer, "Default Default");
}

TEST(SendSimCallback, ReachesTheObjectThatTheStateListNames) {
  Bench bench;
  const auto& scenario = bench.Place<Recorder>("Simulation");
  // With no target named yet the call returns false, and "early" is not delivered later either.
  EXPECT_FALSE(SendSimCallback("early", Delivery::Once));

  States::Instance().PushState(kCallbackKey, "Simulation");
  EXPECT_TRUE(SendSimCallback("touch", Delivery::Repeatable));
  EXPECT_TRUE(SendSimCallback("dialog", Delivery::Once));
  EXPECT_THAT(scenario.names, testing::ElementsAre("touch", "held dialog"));
}

TEST(StatesSolvane, CompletesOnlyTheStepThatIsDue) {
  States_solvane tracker;
  tracker.AddStep("a", {"x"});
  tracker.AddStep("b", {"x", "y"});
  // "y" belongs to step b, but a is due, so the answer is the text "false" and nothing advances.
  EXPECT_EQ(tracker.GetStep("y"), "false");
  EXPECT_EQ(tracker.GetStep("x"), "a");
  // The same input now completes b, since each call completes one step at most.
  EXPECT_EQ(tracker.GetStep("x"), "b");
  // Steps are numbered from 1, so 0 and 3 are both out of range. They return an empty text and
  // leave the position at 2.
  EXPECT_EQ(tracker.GoToStepAtNumber(0) + tracker.GoToStepAtNumber(3), "");
  EXPECT_EQ(tracker.GetCurrentStep(), 2);
  EXPECT_EQ(tracker.GoToStepAtNumber(1), "a");
  EXPECT_EQ(tracker.GetRemainingSteps(), 1);
}

}  // namespace
}  // namespace lift::test
