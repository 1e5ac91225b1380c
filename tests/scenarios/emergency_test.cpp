/*
 * Plays the emergency exercise through Lesson and checks, from object positions in the scene, that
 * the worker stays secured, that hooks and ladder behave, and that wrong choices are refused.
 * Conditions that must hold between steps hang on device.afterFrame, which is set before the
 * trainee plays on. The other tests play up to a named step and measure there. IsHookedOn compares
 * a hook with the anchor points, and IsWorkerSafe builds on it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/camera.h"
#include "playthrough/lesson.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCourses[] = {"kestor", "kestor-us", "vorn", "pelvor"};

Vec3 PlaceOf(const std::string& object) { return TheEngine().FindObject(object)->WorldPosition(); }

// The places are those of art/kit/site.py, with z turned round as the engine has it.
bool IsHookedOn(const std::string& hook) {
  // The first anchor is looked up on each call and so follows its object; the other three are
  // fixed world points that differ only in height.
  const Vec3 anchors[] = {PlaceOf("lift_anchor point_lift"),
                          {-0.87f, 12.75f, 0.41f},
                          {-0.87f, 13.05f, 0.41f},
                          {-0.87f, 15.6f, 0.41f}};
  // With an anchor at y 12.75, a hook straight above it at 12.78 counts as hooked on, while one at
  // 12.80 is 0.05 away and does not.
  return std::ranges::any_of(
      anchors, [&](const Vec3& anchor) { return glm::distance(PlaceOf(hook), anchor) < 0.04f; });
}

// One hold is enough: either hook on an anchor, the slider on its rail, or the pelvis over the
// gallery behind a shut gate.
bool IsWorkerSafe() {
  const Vec3 slider = PlaceOf("Worker slider");
  // Height is left out of the comparison, so the slider counts as on the rail wherever it is along
  // it.
  const bool onRail = glm::distance(Vec2(slider.x, slider.z), Vec2(-1.1f, 0.455f)) < 0.01f;
  const Vec3 hips = PlaceOf("Worker pelvis");
  // Height alone would not do: on the ladder side, where the fixed anchors lie at x -0.87, the
  // worker can be above the gallery without standing on it.
  const bool onGallery = hips.y > HeightOf("GalleryTop") && hips.x > -0.7f;
  const bool gateShut = std::abs(TheEngine().FindObject("SwingGateTop")->WorldRotation().y) < 0.02f;
  return IsHookedOn("Worker left hook") || IsHookedOn("Worker right hook") || onRail ||
         (onGallery && gateShut);
}

TEST(Emergency, TheWorkerIsAttachedInEveryFrameAndTheRideEndsLevel) {
  for (const std::string course : kCourses) {
    SCOPED_TRACE(course);
    Lesson lesson(course, "emergency");
    // Holding state names rather than frames, the set lists a lapse of many frames once and tells
    // in the failure message where it happened.
    std::set<std::string> unsafeAfter;
    lesson.device.afterFrame = [&] {
      if (!IsWorkerSafe()) unsafeAfter.insert(Script()._currentState);
    };
    lesson.trainee.FinishExercise();
    EXPECT_THAT(unsafeAfter, IsEmpty());
    EXPECT_NEAR(HeightOf("Car"), HeightOf("GalleryTop"), 0.01);
    EXPECT_NEAR(HeightOf("Main Camera"), HeightOf("Car") + 1.5, 0.1);
  }
}

TEST(Emergency, EveryHookOpensAndClosesInTheMiddleOfThePicture) {
  for (const std::string course : kCourses) {
    SCOPED_TRACE(course);
    Lesson lesson(course, "emergency");
    const Vec2 window(1024, 768);
    lesson.device.Resize(window);
    // While the camera stands in for the worker, the body and one lanyard are shrunk away.
    lesson.trainee.PlayUntil(course == "vorn" ? "AttachHookLeft1" : "AttachRight1");
    // Seeded with the present state, so that a hook which is already on does not count as a change
    // in the first frame.
    std::map<std::string, bool> hookedOn;
    for (const char* hook : {"Worker left hook", "Worker right hook"}) {
      hookedOn[hook] = IsHookedOn(hook);
    }
    int changes = 0;
    lesson.device.afterFrame = [&] {
      for (auto& [hook, was] : hookedOn) {
        // Stores the new state while comparing it with the old one, so an opening or closing is
        // examined only in the frame where it happens.
        if (std::exchange(was, IsHookedOn(hook)) == IsHookedOn(hook)) continue;
        ++changes;
        // A hook that cannot be projected becomes the corner (0, 0), which is 0.5 off centre and
        // so fails the check below.
        const Vec2 point = WorldToScreen(*MainCamera(), PlaceOf(hook)).value_or(Vec2(0));
        // The offset is a fraction of the window: x 900 of 1024 gives 0.379 and passes, x 960
        // gives 0.4375 and fails.
        const Vec2 offCentre = glm::abs(point / window - 0.5f);
        EXPECT_LT(std::max(offCentre.x, offCentre.y), 0.42) << Script()._currentState;
      }
    };
    lesson.trainee.PlayUntil("click_emergency_stop2");
    // Without a least number of changes the test could pass with the check in the callback never
    // having run.
    EXPECT_GE(changes, 10);
  }
}

TEST(Emergency, AHookIsOnTheLadderWhenTheHelpSaysThatItHolds) {
  struct Case {
    std::string course, step, hook;
    double helpDelay;
  };
  for (const Case& c : {Case{"kestor-us", "AttachRight1", "Worker right hook", 8},
                        Case{"kestor-us", "click_anchor point_lift1", "Worker left hook", 10},
                        Case{"pelvor", "click_anchor point_lift1", "Worker left hook", 5}}) {
    SCOPED_TRACE(c.course + ' ' + c.step);
    Lesson lesson(c.course, "emergency");
    lesson.trainee.PlayUntil(c.step);
    lesson.device.RunFor(c.helpDelay);
    EXPECT_TRUE(IsHookedOn(c.hook));
    // IsHookedOn also accepts the movable anchor, so this bound asks for a place on the ladder
    // side.
    EXPECT_LT(PlaceOf(c.hook).x, -0.8);
  }
}

TEST(Emergency, AWrongPictureIsRefusedAndTheSameChoiceCanBeMadeAgain) {
  for (const std::string course : kCourses) {
    SCOPED_TRACE(course);
    const std::string step = course == "vorn" ? "AttachHookLeft1" : "AttachRight1";
    const Move onGuideWire{"click_ladder", "hook_wrong2", /*hinted=*/false};
    const Move right = LoadRoute(course, "emergency").at(step).front();
    // The map replaces the moves of this one step: first the wrong picture, then the route's own
    // first move. Exactly one fault may come of it, so a refusal of the second move fails the test
    // as well.
    Lesson lesson(course, "emergency", {{step, {onGuideWire, right}}});
    lesson.trainee.PlayUntil(step);
    EXPECT_THAT(lesson.trainee.Faults(), ElementsAre(HasSubstr("refused before " + step)));
  }
}

TEST(Emergency, TheLadderCanBeTouchedOnlyWhileTheCarIsOpen) {
  struct Case {
    std::string course, laterStep;
    bool touchableThen;
  };
  for (const Case& c :
       {Case{"kestor", "AttachRight9", false}, Case{"kestor-us", "click_emergency_stop2", false},
        Case{"pelvor", "AttachRight9", false}, Case{"vorn", "click_reset", true}}) {
    SCOPED_TRACE(c.course);
    Lesson lesson(c.course, "emergency");
    // Plays on from where the lesson stands, so the calls below must follow the order of the
    // steps.
    const auto isTouchableAfter = [&](const std::string& step) {
      lesson.trainee.PlayUntil(step);
      lesson.device.RunFor(15);
      const SceneObject* ladder = TheEngine().FindObject("click_ladder");
      // A ladder that is not found counts as untouchable instead of ending the test.
      return ladder && ladder->collider->enabled;
    };
    EXPECT_FALSE(isTouchableAfter("click_emergency_stop1"));
    EXPECT_TRUE(isTouchableAfter("ClimbDown"));
    EXPECT_EQ(isTouchableAfter(c.laterStep), c.touchableThen);
  }
}

TEST(Emergency, TheVornTakesNoStepThroughItsOpeningDialog) {
  Lesson lesson("vorn", "emergency");
  // The worker's idle clip gives picking back although the dialog is still up.
  lesson.device.RunFor(5);
  // SimCallback hands the name straight to the script, so no tap has to get past the dialog. The
  // call must leave the state at start, and after both calls nothing may count as a refusal.
  Script().SimCallback("click_manual_decent");
  EXPECT_EQ(Script()._currentState, "start");
  Script().SimCallback("click_anchor point_lift");
  EXPECT_FALSE(IsRefused());

  lesson.trainee.PlayUntil("click_anchor_point_lift1");
  EXPECT_THAT(lesson.trainee.Faults(), IsEmpty());
}

}  // namespace
}  // namespace lift::test
