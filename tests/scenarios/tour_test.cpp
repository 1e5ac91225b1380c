/*
 * Walks through the components tour window by window and checks what the scene shows at each stop.
 * ReachNextWindow closes the present window and runs on to the next, for tests that look at every
 * stop; the others let the trainee play to named steps. Doors, keys and lights are read from the
 * scene objects themselves.
 */
#include <gmock/gmock.h>

#include "core/states.h"
#include "playthrough/lesson.h"
#include "playthrough/sight.h"

namespace lift::test {
namespace {

/// Plays on until the next component's window is up; false when the tour has ended.
bool ReachNextWindow(Device& device) {
  const std::string next = "ComponentsWindow/NextButton", page = "RevisionBox/RightButton";
  if (device.CanTap(next)) device.Tap(next);
  // Without this second the loop might still find the window just left and count it twice.
  device.RunFor(1);
  // False comes from the test window or from 60 seconds without a new component alike, so it takes
  // a count of windows, as in the first test, to tell the two apart.
  for (int second = 0; second < 60 && !device.IsShown("TakeTestWindow"); ++second) {
    if (device.CanTap(next)) return true;
    if (device.CanTap(page)) device.Tap(page);
    device.RunFor(1);
  }
  return false;
}

TEST(Tour, EachWindowLeavesItsPulsingPartInSightOnTheNarrowestScreen) {
  struct Case {
    std::string course;
    int windows;
    std::string progress;
    /// The states whose stop pulses nothing.
    std::vector<std::string> plain;
  };
  for (const Case& expected : {Case{"kestor", 20, "19 of 20", {"SideDone"}},
                               {"kestor-us", 20, "19 of 20", {}},
                               {"vorn", 24, "23 of 24", {"UserControlBoxDone"}},
                               {"pelvor", 22, "22 of 22", {}}}) {
    SCOPED_TRACE(expected.course);
    Lesson tour(expected.course, "components");
    tour.device.Resize({1024, 768});
    int windows = 0;
    std::vector<std::string> plain;
    for (; ReachNextWindow(tour.device); ++windows) {
      // A stop lands in the plain list if its pulse does not brighten within three seconds, and
      // also if the pulsing part is hidden. A part behind the window therefore fails the
      // comparison below.
      if (tour.device.RunUntil(IsPulseBright, 3) && IsPulseSeenBeside("ComponentsWindow")) continue;
      plain.push_back(Script()._currentState);
    }
    EXPECT_EQ(windows, expected.windows);
    EXPECT_EQ(plain, expected.plain);
    EXPECT_EQ(States::Instance().CompletedString, expected.progress);
  }
}

TEST(Tour, TheVornsHatchIsShutAtEachWindowAndItsGalleryDoorOnceTheKeyHasLeft) {
  Lesson tour("vorn", "components");
  const auto isShut = [](const std::string& leaf) {
    // For a leaf of scale 1 this element is 1 while its x axis lies along the world's; 0.999
    // leaves it about 2.5 degrees of turn.
    return TheEngine().FindObject(leaf)->WorldMatrix()[0].x > 0.999f;
  };
  while (ReachNextWindow(tour.device)) {
    SCOPED_TRACE(Script()._currentState);
    EXPECT_TRUE(isShut("Hatch"));
    // Checks both directions: the gate must be open at each window before SafetyGrippingDone and
    // shut at each one after it.
    EXPECT_EQ(isShut("Gate"), IsDone("SafetyGrippingDone"));
  }
}

TEST(Tour, TheVornsWarningLightIsSwitchedAtThreeStops) {
  Lesson tour("vorn", "components");
  const auto& light = TheEngine().FindObject("WarningLight")->light;
  // Ends the test before a missing light is dereferenced.
  ASSERT_TRUE(light);
  EXPECT_FALSE(light->enabled);
  // The steps stand in tour order. TopEmergencyDone repeats the dark reading, so the light must
  // not come back on too early.
  for (const auto& [step, lit] : {std::pair{"BottomStopDone", true},
                                  {"FrontDone", false},
                                  {"TopEmergencyDone", false},
                                  {"BottomDone", true}}) {
    tour.trainee.PlayUntil(step);
    EXPECT_EQ(light->enabled, lit) << step;
  }
}

// Additive clips pile up over a tour, so one that does not undo its predecessor strands a part.
TEST(Tour, TheKeyIsInTheLockWhileTheLockIsDescribedAndThenReturnsToTheCar) {
  for (const auto& [course, key] : {std::pair{"vorn", "lift_trap_key"}, {"pelvor", "lift_key"}}) {
    SCOPED_TRACE(course);
    Lesson tour(course, "components");
    const auto keyFrom = [key = key](const std::string& part) {
      return glm::distance(TheEngine().FindObject(key)->WorldPosition(),
                           TheEngine().FindObject(part)->WorldPosition());
    };
    tour.trainee.PlayUntil("AccessLockDone");
    EXPECT_LT(keyFrom("lift_AccessLock2"), 0.02);
    // Playing to the end before the second measurement lets a displacement left by any later clip
    // show up too.
    tour.trainee.FinishExercise();
    EXPECT_LT(keyFrom("lift_key_switch"), 0.02);
  }
}

}  // namespace
}  // namespace lift::test
