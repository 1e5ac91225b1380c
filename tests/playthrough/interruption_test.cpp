/*
 * Breaks into a module at awkward moments and checks that the program recovers, keeps the progress
 * and delivers the results. The fixture starts the program against a test LMS with a store file in
 * a scratch folder, and Launch can start it again on another store within one test. After each
 * test the log must hold no errors, so a test that provokes some has to clear them itself.
 */
#include <gmock/gmock.h>

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickView>
#include <filesystem>

#include "app/frame_loop.h"
#include "core/text_util.h"
#include "engine/camera.h"
#include "playthrough/entrance.h"
#include "playthrough/trainee.h"
#include "scene/move_camera.h"
#include "support/scratch_folder.h"
#include "support/test_lms.h"

namespace lift::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Upload = TestLms::Upload;

/// Anna is logged in at the LMS and has just opened the Kestor's inspection.
class Interruptions : public testing::Test {
 protected:
  void SetUp() override {
    lms.AddTrainee("anna", "secret", {{40, 3}, {41, 3}});
    Launch("values.json");
  }
  void TearDown() override { EXPECT_THAT(device->log.errors, testing::IsEmpty()); }

  // Replaces the running program with a new one whose progress comes from the named store, then
  // logs in and opens the inspection again.
  void Launch(const std::string& storeName) {
    auto options = Application::Options::Shipped();
    options.settings.lmsApiUrl = lms.Url();
    options.storeFile = folder.Path(storeName);
    device.reset();
    device.emplace(options);
    device->DrawOnlyScreenshots();
    LogIn(*device, "us", "anna", "secret");
    OpenModule(*device, module);
  }
  // A new trainee for the program that runs now, so that it must be made again after Launch
  // replaces the device.
  Trainee Anna() { return {*device, RouteOf(module), {}}; }
  bool IsTestOffered() {
    return device->RunUntil([&] { return device->IsShown("TakeTestWindow"); }, 1);
  }

  // Leaves the module from wherever it is, then shows that nothing of the old visit reaches the
  // new one: no step counts as done, and the route can be played from its start.
  void ExpectHomeThenAFreshStart() {
    device->Tap("GoToScene");
    device->Reach("MainMenu");
    // Long enough for whatever was waiting to come due.
    device->RunFor(20);
    OpenModule(*device, module);
    EXPECT_EQ(device->TextOf("completedSteps"), "0 of 27");
    Anna().PlayUntil("click_approval_sticker");
  }

  const CourseModule& module = *CourseSetup::All().front().FindModule("Inspection");
  TestLms lms;
  ScratchFolder folder;
  // Declared last and so destroyed first, while the LMS and the folder that its options point to
  // still exist.
  std::optional<Device> device;
};

TEST_F(Interruptions, AfterAKillTheTestIsOfferedAndRedoStartsOver) {
  Anna().FinishExercise();
  // What is on the disk at this moment is all that a kill would leave.
  std::filesystem::copy(folder.Path("values.json"), folder.Path("after the kill.json"));
  Launch("after the kill.json");
  ASSERT_TRUE(IsTestOffered());

  device->Tap("TakeTestWindow/RedoButton");
  // The offer must not come back after the redo, which would mean that the old progress was still
  // in force.
  EXPECT_FALSE(IsTestOffered());
  EXPECT_EQ(device->TextOf("completedSteps"), "0 of 27");
  Anna().PlayUntil("click_approval_sticker");
}

TEST_F(Interruptions, AFailedTestCanBeRetaken) {
  Anna().TakeTest(false);
  device->Tap("TestWindow/NextButton");
  OpenModule(*device, module);
  ASSERT_TRUE(IsTestOffered());
  Anna().TakeTest(true);
  ASSERT_TRUE(device->RunUntil([&] { return lms.Uploads().size() == 2; }));
  // Both results must arrive, the failed one first; the retake does not replace it.
  EXPECT_THAT(lms.Uploads(), ElementsAre(Upload{"anna", 42, 0}, Upload{"anna", 42, 3}));
}

TEST_F(Interruptions, AResultStillArrivesWhenTheModuleIsLeftDuringItsUpload) {
  // The LMS answers the first upload with an error, so the result is still waiting when the module
  // is left.
  lms.Play(TestLms::Endpoint::Result, {{.status = 500}});
  Anna().TakeTest();
  device->Tap("TestWindow/NextButton");
  LeaveCard(*device, *CourseSetup::Current().FindModule("Operation"));
  // Proves that the next module was entered before the result got through; otherwise the wait
  // below would show nothing.
  ASSERT_THAT(lms.Uploads(), ElementsAre());
  ASSERT_TRUE(device->RunUntil([&] { return !lms.Uploads().empty(); }));
  EXPECT_THAT(lms.Uploads(), ElementsAre(Upload{"anna", 42, 3}));
}

TEST_F(Interruptions, AStoreThatCannotBeWrittenIsToldOnceAndTheTraineeGoesOn) {
  folder.Write("blocked", "");  // A file stands where the data folder would be made.
  Launch("blocked/values.json");
  const auto notice = [&] {
    const auto* text =
        device->application.Window().rootObject()->findChild<QQuickItem*>("NoticeText");
    return text && text->isVisible() ? text->property("text").toString().toStdString() : "";
  };

  Anna().FinishExercise();
  ASSERT_TRUE(IsTestOffered());
  EXPECT_EQ(notice(), Localised("progress_not_kept"));
  device->SaveScreenshotIfAsked("progress_not_kept");
  // Long enough for the notice to go away by itself, so that the later checks would see a new one.
  device->RunFor(16);
  EXPECT_EQ(notice(), "");
  device->Tap("TakeTestWindow/RedoButton");
  Anna().FinishExercise();
  ASSERT_TRUE(IsTestOffered());
  // The second play meets the same blocked store, but the trainee is not told again.
  EXPECT_EQ(notice(), "");
  Anna().TakeTest();
  ASSERT_TRUE(device->RunUntil([&] { return !lms.Uploads().empty(); }));
  EXPECT_THAT(lms.Uploads(), ElementsAre(Upload{"anna", 42, 3}));

  // The log still records the failures to write, though the screen showed one notice. They are
  // expected here, and are cleared so that TearDown finds none.
  EXPECT_THAT(device->log.errors, Each(HasSubstr("Could not write")));
  EXPECT_THAT(device->log.errors, SizeIs(3));
  device->log.errors.clear();
}

TEST_F(Interruptions, LeavingInMidFlightBreaksNothing) {
  Anna().PlayUntil("click_ladder2");
  device->RunFor(0.5);
  // These two make sure that the exit really falls into the flight, with the cover partly or fully
  // drawn; without them the test could pass for the wrong reason.
  ASSERT_TRUE(MoveCamera::Instance()->IsMoving());
  ASSERT_GT(TheEngine().overlay.coverAlpha, 0);
  ExpectHomeThenAFreshStart();
  EXPECT_EQ(TheEngine().overlay.coverAlpha, 0);
}

TEST_F(Interruptions, LeavingWhileAVideoLoadsBreaksNothing) {
  Anna().PlayUntil("click_down_button");
  device->Tap("RevisionBox/RightButton");
  // Leaves straight after the tap, without waiting for the video's picture as the next test does.
  ExpectHomeThenAFreshStart();
}

TEST_F(Interruptions, LeavingWhileAVideoPlaysBreaksNothing) {
  Anna().PlayUntil("click_down_button");
  device->Tap("RevisionBox/RightButton");
  ASSERT_TRUE(device->RunUntil([&] { return device->IsShown("RevisionBox/videoImage"); }));
  ExpectHomeThenAFreshStart();
}

TEST_F(Interruptions, AMinimisedWindowComesBackWhereItWas) {
  Anna().PlayUntil("click_bottom_gallery_door");
  device->RunFor(3);
  // Runs the program's own frame loop for 300 ms of real time in the given window state and tells
  // whether the camera moved. The loop is local, so the stepped clock of the device takes over
  // again afterwards.
  const auto cameraMovesInRealTime = [&](Qt::WindowState state) {
    const Vec3 before = MainCamera()->WorldPosition();
    device->application.Window().setWindowStates(state);
    const FrameLoop frames(device->application);
    QEventLoop events;
    QTimer::singleShot(300, &events, &QEventLoop::quit);
    events.exec();
    return MainCamera()->WorldPosition() != before;
  };
  // The order matters: the restored window must carry on with the same camera movement that stood
  // still while it was minimised.
  EXPECT_FALSE(cameraMovesInRealTime(Qt::WindowMinimized));
  EXPECT_TRUE(cameraMovesInRealTime(Qt::WindowNoState));
  Anna().PlayUntil("click_approval_sticker");
}

}  // namespace
}  // namespace lift::test
