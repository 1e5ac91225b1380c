/*
 * Plays whole courses against a test LMS, from the login to the end screen, in one run of the
 * program per booking. The modules are played in the course's order, each starting from the card
 * that the one before led to. The uploads are compared only at the end, when the loading sign has
 * gone.
 */
#include <gmock/gmock.h>

#include "engine/text.h"
#include "playthrough/entrance.h"
#include "playthrough/trainee.h"
#include "support/test_lms.h"

namespace lift::test {
namespace {

struct Booking {
  std::string course;
  std::string language;
  int courseId;
  // The lessons whose results must arrive, in the order of upload; the introduction sends none.
  std::vector<int> lessons;
};

class WholeCourse : public testing::TestWithParam<Booking> {};

void ReadIntroduction(Device& device, const std::string& scene) {
  device.Reach(scene);
  int pages = 0;
  // The scene's name changes when the last page is left, which ends the loop. The limit of 20
  // stops a button that leads nowhere from looping for ever.
  for (; TheEngine().SceneName() == scene && pages < 20; ++pages) {
    EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
    device.Tap("rightButton");
  }
  EXPECT_GE(pages, 5);
}

TEST_P(WholeCourse, LeadsFromTheLoginToTheEndWithEveryResultAtTheLms) {
  const Booking& booking = GetParam();
  TestLms lms;
  lms.AddTrainee("anna", "secret");
  auto options = OptionsFor(booking.course);
  options.settings.lmsApiUrl = lms.Url();
  Device device(options);
  device.DrawOnlyScreenshots();

  LogIn(device, booking.language, "anna", "secret");
  for (const CourseModule& module : options.course->modules) {
    if (module.id == options.course->IntroductionSceneId()) {
      ReadIntroduction(device, module.sceneName);
      continue;
    }
    LeaveCard(device, module);
    Trainee trainee(device, RouteOf(module), {});
    trainee.FinishExercise();
    trainee.TakeTest();
    // Stops at the first module with faults, since the later ones can only be reached through it.
    ASSERT_THAT(trainee.Faults(), testing::IsEmpty()) << module.name;
    device.Tap("TestWindow/NextButton");
  }
  device.Reach("EndModule");
  ASSERT_TRUE(device.RunUntil([&] { return !device.IsShown("loadingdata"); }));

  std::vector<TestLms::Upload> passes;
  for (const int lesson : booking.lessons) passes.push_back({"anna", lesson, 3});
  EXPECT_EQ(lms.Uploads(), passes);
  // The second request must ask for the latest results under this course's number; at() throws if
  // there were fewer than two.
  EXPECT_EQ(lms.Requests().at(1).path, "/api/latest_results/" + std::to_string(booking.courseId));
  EXPECT_THAT(device.log.errors, testing::IsEmpty());
}

// GoogleTest allows no hyphen in a test's name, so "kestor-us" becomes "kestor_us".
INSTANTIATE_TEST_SUITE_P(Courses, WholeCourse,
                         testing::Values(Booking{"kestor", "us", 4, {40, 41, 42, 43, 44}},
                                         Booking{"kestor-us", "de", 4, {40, 41, 42, 43, 44}},
                                         Booking{"vorn", "es", 2, {20, 21, 22, 23, 24}},
                                         Booking{"pelvor", "pt", 1, {10, 11, 12, 13, 14}},
                                         Booking{"anchor", "ch", 3, {30, 31, 32, 33}}),
                         [](const auto& info) { return ReplaceAll(info.param.course, "-", "_"); });

}  // namespace
}  // namespace lift::test
