/*
 * Plays the inspection exercise and checks how the car moves, when the lamp changes, and which
 * orders of touches the script accepts. The trainee brings a lesson to a named step; from there a
 * test lets time run or hands object names straight to Script().SimCallback, and then reads
 * heights, IsDone or IsRefused. PlayUntil goes on from the present step, so the calls within one
 * lesson must keep the order of the exercise. Two tests give Lesson a map that replaces the moves
 * of single steps.
 */
#include <gmock/gmock.h>

#include "core/states.h"
#include "playthrough/lesson.h"

namespace lift::test {
namespace {

using testing::IsEmpty;

TEST(Inspection, TheCarRisesOnlyWhileNoEmergencyStopIsPressed) {
  for (const std::string course : {"kestor", "pelvor", "vorn"}) {
    SCOPED_TRACE(course);
    Lesson lesson(course, "inspection");
    const auto heightAfter = [&](const std::string& step) {
      lesson.trainee.PlayUntil(step);
      lesson.device.RunFor(5);
      return HeightOf("Car") - HeightOf("Gallery");
    };
    const float parked = heightAfter("click_red_handle");
    EXPECT_NEAR(heightAfter("click_up_button1"), parked + 0.5f, 0.01);
    EXPECT_NEAR(heightAfter("click_down_button"), parked, 0.01);
    // The button that raised the car by 0.5 at its first press must now leave it parked.
    EXPECT_NEAR(heightAfter("click_up_button2"), parked, 0.01);
  }
}

TEST(Inspection, EitherEmergencyStopMayComeFirstAndOnlyTheUsVariantWantsThatOneReset) {
  const std::string fixed = "click_emergency_stop", pendant = "click_emergency_stop2";
  for (const auto& [course, eitherResets] : {std::pair{"kestor", true}, {"kestor-us", false}}) {
    for (const auto& [pressed, other] : {std::pair{fixed, pendant}, {pendant, fixed}}) {
      SCOPED_TRACE(course + (" " + pressed));
      // Both numbered steps get the same object, so the trainee uses one stop throughout and
      // leaves the other for the touch below.
      Lesson lesson(
          course, "inspection",
          {{"click_emergency_stop_1", {{pressed}}}, {"click_emergency_stop_2", {{pressed}}}});
      lesson.trainee.PlayUntil("click_up_button2");
      // Touches the stop that was not used. It completes the second step only where eitherResets
      // holds, but it must not be refused in the other case either, and the exercise must still
      // run to its end.
      Script().SimCallback(other);
      EXPECT_EQ(IsDone("click_emergency_stop_2"), eitherResets);
      EXPECT_FALSE(IsRefused());

      lesson.trainee.FinishExercise();
      EXPECT_THAT(lesson.trainee.Faults(), IsEmpty());
    }
  }
}

TEST(Inspection, TheVornsLampTurnsRedAfterAResetWithTheEmergencyStopPressed) {
  Lesson lesson("vorn", "inspection");
  const auto& lamp = TheEngine().FindObject("Lamp")->renderer->materials;
  lesson.trainee.PlayUntil("click_reset1");
  // The change has to fall between 4.5 and 5.5 seconds after the step: the lamp is still fully
  // transparent at the first reading and opaque at the second.
  lesson.device.RunFor(4.5f);
  EXPECT_EQ(lamp.front()->color.a, 0);
  lesson.device.RunFor(1);
  EXPECT_TRUE(lamp.front()->IsOpaque());
  EXPECT_GT(lamp.front()->emissive.r, lamp.front()->emissive.g);
}

TEST(Inspection, TheVornRisesUntilItIsStoppedAndThenComesBack) {
  Lesson lesson("vorn", "inspection");
  const auto heightAfter = [&](const std::string& step, float seconds) {
    lesson.trainee.PlayUntil(step);
    lesson.device.RunFor(seconds);
    return HeightOf("Car");
  };
  const float parked = heightAfter("click_reset_auto1", 0);
  const float underWay = heightAfter("click_auto_up", 10);
  const float halted = heightAfter("click_emergency_stop2", 2);
  EXPECT_GT(underWay, parked + 1);
  // underWay is read while the car should still be moving, so it must be higher by the time it is
  // stopped. A car that had halted by itself would fail here.
  EXPECT_GT(halted, underWay + 0.1f);
  // The reset alone must not set the car going again, even over ten seconds.
  EXPECT_NEAR(heightAfter("click_reset_auto2", 10), halted, 0.01);
  EXPECT_NEAR(heightAfter("click_auto_down", 10), parked, 0.1);
}

TEST(Inspection, TheBasementMayBeSkippedOnlyWithoutHelpAndOnlyOnSomeLifts) {
  struct Case {
    std::string course;
    bool help, skipped;
  };
  for (const Case& c :
       {Case{"kestor-us", true, false}, Case{"kestor-us", false, true}, Case{"pelvor", false, true},
        Case{"kestor", false, false}, Case{"vorn", false, false}}) {
    SCOPED_TRACE(c.course + (c.help ? " with help" : " without help"));
    Lesson lesson(c.course, "inspection");
    lesson.trainee.PlayUntil("click_ladder2");
    lesson.device.RunFor(15);
    // Help is set only now, so the way to click_ladder2 is played alike in all the cases.
    Script().help = c.help;
    Script().SimCallback("click_ladder");
    // The two expectations are opposites: the touch must either complete click_ladder3 or be
    // refused, never both and never neither.
    EXPECT_EQ(IsDone("click_ladder3"), c.skipped);
    EXPECT_EQ(IsRefused(), !c.skipped);
  }
}

TEST(Inspection, WithoutHelpTheUsVariantEndsAlthoughBasementStepsWereLeftOut) {
  Lesson lesson("kestor-us", "inspection");
  Script().help = false;
  lesson.trainee.PlayUntil("click_ladder2");
  // The trainee leaves nothing out, so the rest is handed over directly.
  for (const char* name :
       {"click_coil", "click_ladder", "click_ladder", "click_main_switch", "click_red_handle",
        "click_up_button", "click_black_handle", "click_down_button", "click_emergency_stop",
        "click_up_button", "click_emergency_stop", "click_bottom_lift_area",
        "click_stick_auto_descend", "quest_click_stick_auto_descend", "finished_revisionbox"}) {
    // Gives whatever the previous touch started time to end before the next name is handed over.
    lesson.device.RunFor(25);
    // Checked ahead of each name, so that only the last one can be what finishes the exercise.
    EXPECT_FALSE(States::Instance().HasFinished());
    Script().SimCallback(name);
    ASSERT_FALSE(IsRefused()) << name;
  }
  EXPECT_TRUE(States::Instance().HasFinished());
  // Four of the 28 steps stay undone, and the exercise counts as finished all the same.
  EXPECT_EQ(lesson.device.TextOf("completedSteps"), "24 of 28");
}

TEST(Inspection, TheWireGuideCanBeTouchedAfterTheSideBolts) {
  for (const std::string course : {"kestor", "kestor-us"}) {
    SCOPED_TRACE(course);
    Lesson lesson(
        course, "inspection",
        {{"click_wire_guides_right", {{.object = "click_wire_guides_right", .hinted = false}}}});
    lesson.trainee.PlayUntil("click_approval_sticker");
    lesson.device.RunFor(10);
    Script().SimCallback("click_bolts_side");
    // Touching the side bolts completes the step named after the bottom ones. The test stops here
    // if it does not, since the trainee would then go on from another step than the one meant.
    ASSERT_TRUE(IsDone("click_bolts_bottom"));
    lesson.trainee.FinishExercise();
    EXPECT_THAT(lesson.trainee.Faults(), IsEmpty());
  }
}

}  // namespace
}  // namespace lift::test
