/*
 * Rides the lift through the operation exercise and checks where car, worker and camera end up,
 * when the ready lamp changes, and what becomes of touches and answers that come at awkward
 * moments. The trainee follows the route, while the device lets time pass and taps windows. After
 * a disturbance the tests play on with FinishExercise, and an empty list of faults then shows that
 * the script has recovered.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/material.h"
#include "playthrough/lesson.h"
#include "playthrough/sight.h"
#include "scene/move_camera.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Operation, TheCarLandsLevelAndIsSentDownWithoutItsRider) {
  struct Case {
    std::string course, arrived, gallery, carEndsAt;
  };
  // In the first three cases the car ends at another gallery than its rider; on the vorn both
  // names are the same, so the car stays with him.
  for (const Case& c : {Case{"kestor", "click_door_switch", "GalleryIntermediate", "Gallery"},
                        Case{"kestor-us", "click_door_switch", "GalleryIntermediate", "Gallery"},
                        Case{"pelvor", "click_doors2", "GalleryTop", "Gallery"},
                        Case{"vorn", "click_doors4", "GalleryTop", "GalleryTop"}}) {
    SCOPED_TRACE(c.course);
    Lesson ride(c.course, "operation");
    ride.trainee.PlayUntil(c.arrived);
    EXPECT_NEAR(HeightOf("Car"), HeightOf(c.gallery), 0.01);

    ride.trainee.FinishExercise();
    // Leaves the car time to come down after the last step, while the worker must remain at the
    // gallery where he arrived.
    ride.device.RunFor(25);
    EXPECT_NEAR(HeightOf("Car"), HeightOf(c.carEndsAt), 0.01);
    EXPECT_NEAR(HeightOf("Worker"), HeightOf(c.gallery), 0.01);
    EXPECT_GT(HeightOf("Main Camera"), HeightOf(c.gallery));
  }
}

TEST(Operation, TheWorkerIsSeenFromTheGalleryButNotFromHisOwnPlace) {
  for (const auto& [course, outside] : {std::pair{"kestor", "click_fence1"},
                                        {"kestor-us", "click_down_button"},
                                        {"pelvor", "click_fence1"},
                                        {"vorn", "click_anchor_point_lift2"}}) {
    SCOPED_TRACE(course);
    Lesson ride(course, "operation");
    const auto size = [] {
      // Column 1 of the matrix is the object's y axis, and its length is the scale along it: 0 for
      // a body shrunk away, 1 for full size.
      return glm::length(TheEngine().FindObject("Worker")->WorldMatrix()[1]);
    };
    ride.trainee.PlayUntil("click_up_button1");
    EXPECT_NEAR(size(), 0, 0.001);
    ride.trainee.PlayUntil(outside);
    EXPECT_NEAR(size(), 1, 0.001);
  }
}

TEST(Operation, TheVornsReadyLampFollowsTheRide) {
  Lesson ride("vorn", "operation");
  const auto& materials = TheEngine().FindObject("Lamp")->renderer->materials;
  // A copy, unlike the reference above, so it keeps the colours from before the ride as a
  // baseline.
  const Material unlit = *materials.front();
  // The number of steps done at each change of the lamp, negative where it goes out.
  std::vector<long> changes;
  // wasLit lives in the lambda from frame to frame, so an entry is added only when the lamp
  // changes. It starts as false, which makes the first entry a lighting.
  ride.device.afterFrame = [&, wasLit = false]() mutable {
    const bool lit = materials.front()->emissive.g > unlit.emissive.g;
    const long done = StepsDone();
    if (lit != std::exchange(wasLit, lit)) changes.push_back(lit ? done : -done);
  };
  ride.trainee.FinishExercise();
  // The lamp is lit with 7 steps done, out at 8, lit again at 8, out at 10, lit at 17, out at 18
  // and lit once more at 18, so it ends lit.
  EXPECT_THAT(changes, ElementsAre(7, -8, 8, -10, 17, -18, 18));
}

TEST(Operation, TheLampsMessageDoesNotCutTheUpButtonsBroadcastShort) {
  Lesson ride("vorn", "operation");
  ride.trainee.PlayUntil("click_up_button1");
  // The lamp has answered from within the broadcast, ahead of the question's turn.
  EXPECT_EQ(Script()._currentState, "SwitchLightOff");
  ride.device.RunFor(10.5);
  EXPECT_EQ(Script()._currentState, "SwitchLightOn");
  // The question's window still has to come up after the lamp has gone through both its states,
  // which shows that its turn in the broadcast was not lost.
  EXPECT_TRUE(ride.device.RunUntil([&] { return ride.device.IsShown("KnowledgeTest"); }, 2));
}

TEST(Operation, AnAnswerGivenWhileTheCameraFliesStillLeadsOn) {
  Lesson ride("vorn", "operation");
  ride.trainee.PlayUntil("click_doors2");
  // A camera that starts from further off is sure to arrive after the answer.
  MainCamera()->SetWorldPosition(MainCamera()->WorldPosition() + Vec3(0, 1000, 0));
  ride.device.Tap("KnowledgeTest/ToggleButton1");
  ride.device.Tap("KnowledgeTest/NextButton");
  ride.device.Tap("KnowledgeTest/NextButton");
  ride.device.RunFor(1);
  // Makes sure that the answer really came during the flight; with the camera at rest the test
  // would prove nothing.
  ASSERT_TRUE(MoveCamera::Instance()->IsMoving());
  EXPECT_EQ(Script()._currentState, "click_doors2");

  ride.trainee.FinishExercise();
  EXPECT_THAT(ride.trainee.Faults(), IsEmpty());
}

TEST(Operation, ThePendantGoesBackAfterAWrongTouchDuringItsWait) {
  Lesson ride("kestor-us", "operation");
  ride.trainee.PlayUntil("click_up_button1");
  // The hands give picking back shortly before the wait ends.
  const SceneObject& wrong = *TheEngine().FindObject("click_door_switch");
  // The touch must fall between the return of picking and the end of the wait, so the test runs
  // just to the moment when the collider is on.
  ASSERT_TRUE(ride.device.RunUntil([&] { return wrong.collider->enabled; }, 6));
  ride.device.TapAt(FindSpot(wrong).value().centre);
  ride.device.RunFor(10);
  ASSERT_TRUE(ride.device.IsShown("MessageWindow"));
  // Ten seconds later the wait would be over, yet the step must stay undone while the message is
  // up. Closing the message has to let the exercise go on.
  EXPECT_FALSE(IsDone("click_user_control2"));

  ride.device.Tap("MessageWindow/Button");
  ride.device.RunFor(2);
  ride.trainee.FinishExercise();
  EXPECT_THAT(ride.trainee.Faults(), IsEmpty());
}

}  // namespace
}  // namespace lift::test
