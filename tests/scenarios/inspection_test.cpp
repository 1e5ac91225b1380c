#include <gmock/gmock.h>

#include "core/states.h"
#include "playthrough/lesson.h"
#include "scenarios/scenario.h"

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
    EXPECT_NEAR(heightAfter("click_up_button2"), parked, 0.01);
  }
}

TEST(Inspection, OnlyTheUsVariantWantsThePressedEmergencyStopReset) {
  for (const auto& [course, eitherServes] : {std::pair{"kestor", true}, {"kestor-us", false}}) {
    SCOPED_TRACE(course);
    Lesson lesson(course, "inspection", {{"click_emergency_stop_1", {{"click_emergency_stop2"}}}});
    lesson.trainee.PlayUntil("click_up_button2");
    Script().SimCallback("click_emergency_stop");
    EXPECT_EQ(IsDone("click_emergency_stop_2"), eitherServes);
    EXPECT_FALSE(IsRefused());

    Script().SimCallback("click_emergency_stop2");
    EXPECT_TRUE(IsDone("click_emergency_stop_2"));
  }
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
    Script().help = c.help;
    Script().SimCallback("click_ladder");
    EXPECT_EQ(IsDone("click_ladder3"), c.skipped);
    EXPECT_EQ(IsRefused(), !c.skipped);
  }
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
    ASSERT_TRUE(IsDone("click_bolts_bottom"));
    lesson.trainee.FinishExercise();
    EXPECT_THAT(lesson.trainee.Faults(), IsEmpty());
  }
}

}  // namespace
}  // namespace lift::test
