#include <gmock/gmock.h>

#include "playthrough/lesson.h"

namespace lift::test {
namespace {

TEST(Tour, TheVornsWarningLightIsSwitchedAtThreeStops) {
  Lesson tour("vorn", "components");
  const auto& light = TheEngine().FindObject("WarningLight")->light;
  ASSERT_TRUE(light);
  EXPECT_FALSE(light->enabled);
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
    tour.trainee.FinishExercise();
    EXPECT_LT(keyFrom("lift_key_switch"), 0.02);
  }
}

}  // namespace
}  // namespace lift::test
