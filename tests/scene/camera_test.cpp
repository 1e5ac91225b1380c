/*
 * Drives the camera's flights, fades and zooms in the small scene of SceneTest and measures when
 * picking is free again, where the camera stands and which states the scenario is told. A movement
 * is registered under state names and set off by an update with one of them; RunFor and TimeUntil
 * then let time pass. Flights and zooms share the camera and the lock on picking, so the last test
 * runs both at once.
 */
#include "engine/camera.h"

#include "scene/scene_fixture.h"
#include "support/near.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using CameraTest = SceneTest;

TEST_F(CameraTest, AGlideLocksPickingUntilItArrivesAndAnswers) {
  Cube("Marker", {5, 0, 0});
  flights.AddCamera({"go"}, "Marker", "there", 1);
  flights.UpdateCamera("go");
  EXPECT_TRUE(flights.IsMoving() && IsLocked());
  // The delay of 1 second given to AddCamera, plus about 4.9 for the glide itself.
  EXPECT_NEAR(TimeUntil([&] { return !IsLocked(); }), 1 + 4.9, 0.1);
  EXPECT_FALSE(flights.IsMoving());
  EXPECT_THAT(scenario.names, ElementsAre("held there"));
}

TEST_F(CameraTest, AReturnStateStartsTheNextFlightEvenPastAMissingTarget) {
  Cube("First", {1, 0, 0});
  Cube("Last", {0, 7, 0});
  flights.AddCamera({"go"}, "First", "one", 0, true);
  flights.AddCamera({"one"}, "Nowhere", "two", 0);
  flights.AddCamera({"two"}, "Last", "three", 0, true);
  // Feeds each answer back as the next state, so the single call with "go" runs the whole chain. A
  // flight must already count as ended when it answers, since the next one starts from within the
  // answer.
  scenario.onHeld = [&](const std::string& state) {
    EXPECT_FALSE(flights.IsMoving());
    flights.UpdateCamera(state);
  };
  flights.UpdateCamera("go");
  RunFor(0.2);
  // The flight without a target still answers "two"; otherwise the one to Last would never start.
  EXPECT_THAT(scenario.names, ElementsAre("held one", "held two", "held three"));
  EXPECT_THAT(camera.WorldPosition(), IsAt(0, 7, 0));
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Nowhere")));
  EXPECT_FALSE(IsLocked());
}

TEST_F(CameraTest, TheBlackOutHidesAJump) {
  Cube("Top", {0, 30, 0});
  flights.AddCamera({"climb"}, "Top", "up", 1, true);
  flights.AddFade({"climb"}, 0);
  flights.UpdateCamera("climb");
  // Counted from "climb", the camera jumps at 1 second under a full cover, the cover starts to
  // lift at 2 and is gone at 3.
  EXPECT_NEAR(TimeUntil([&] { return camera.WorldPosition().y > 0; }), 1, 0.05);
  EXPECT_EQ(engine.overlay.coverAlpha, 1);
  EXPECT_NEAR(TimeUntil([&] { return engine.overlay.coverAlpha < 1; }), 1, 0.05);
  EXPECT_NEAR(TimeUntil([&] { return engine.overlay.coverAlpha == 0; }), 1, 0.05);
}

TEST_F(CameraTest, AZoomEndsLookingAtItsObjectAndReturnsAtAnyFrameRate) {
  // Rig and hoist are turned about slanted axes, so a zoom that confused local with world rotation
  // would miss its object.
  rig.local = {{1, 20, -2}, glm::angleAxis(0.7f, glm::normalize(Vec3(1, 2, 0)))};
  SceneObject& hoist = Cube("Hoist", {2, 21, 1});
  hoist.local.rotation = glm::angleAxis(2.0f, glm::normalize(Vec3(0, 3, 1)));
  zooms.AddZoom({"look"}, "Hoist", 0.8f, 3, 60);
  for (const float framesPerSecond : {20.0f, 60.0f, 240.0f}) {
    frameTime = 1 / framesPerSecond;
    zooms.UpdateZoom("look");
    // The zoom arrives after 3.75 seconds and holds for 3, until 6.75, so at 6 the camera is at
    // rest before the hoist.
    RunFor(6);
    EXPECT_TRUE(zooms.IsMoving() && IsLocked());
    EXPECT_NEAR(glm::distance(camera.WorldPosition(), hoist.WorldPosition()), 0.8, 0.02);
    const Vec2 seen = WorldToScreen(camera, hoist.WorldPosition()).value();
    EXPECT_LT(glm::distance(seen, engine.screen.size / 2.0f), 2);
    // Each leg takes 3.75 seconds to bring the last angle under the limit.
    EXPECT_NEAR(TimeUntil([&] { return !IsLocked(); }), 3.75 + 3 + 3.75 - 6, 0.2);
    EXPECT_LT(glm::distance(camera.WorldPosition(), rig.WorldPosition()), 0.02);
  }
}

TEST_F(CameraTest, AFlightEndsAZoomAndKeepsTheLock) {
  Cube("Marker", {5, 0, 0});
  flights.AddCamera({"both"}, "Marker", "there", 2);
  // Left alone, this zoom would hold for 30 seconds, so its end after 2 can only come from the
  // flight, whose delay is 2.
  zooms.AddZoom({"both"}, "click_button", 1, 30, 60);
  flights.UpdateCamera("both");
  zooms.UpdateZoom("both");
  EXPECT_NEAR(TimeUntil([&] { return !zooms.IsMoving(); }), 2, 0.05);
  // The end of the zoom must not release the lock that the flight still needs.
  EXPECT_TRUE(flights.IsMoving() && IsLocked());
}

}  // namespace
}  // namespace lift::test
