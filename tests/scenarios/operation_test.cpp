#include <gmock/gmock.h>

#include "core/states.h"
#include "engine/material.h"
#include "playthrough/lesson.h"
#include "scenarios/scenario.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Operation, TheCarLandsLevelAndIsSentDownWithoutItsRider) {
  struct Case {
    std::string course, arrived, gallery, carEndsAt;
  };
  for (const Case& c : {Case{"kestor", "click_door_switch", "GalleryIntermediate", "Gallery"},
                        Case{"kestor-us", "click_door_switch", "GalleryIntermediate", "Gallery"},
                        Case{"pelvor", "click_doors2", "GalleryTop", "Gallery"},
                        Case{"vorn", "click_doors4", "GalleryTop", "GalleryTop"}}) {
    SCOPED_TRACE(c.course);
    Lesson ride(c.course, "operation");
    ride.trainee.PlayUntil(c.arrived);
    EXPECT_NEAR(HeightOf("Car"), HeightOf(c.gallery), 0.01);

    ride.trainee.FinishExercise();
    ride.device.RunFor(25);
    EXPECT_NEAR(HeightOf("Car"), HeightOf(c.carEndsAt), 0.01);
    EXPECT_NEAR(HeightOf("Worker"), HeightOf(c.gallery), 0.01);
    EXPECT_GT(HeightOf("Main Camera"), HeightOf(c.gallery));
  }
}

TEST(Operation, TheVornsReadyLampFollowsTheRide) {
  Lesson ride("vorn", "operation");
  const auto& materials = TheEngine().FindObject("Lamp")->renderer->materials;
  const Material unlit = *materials.front();
  // The number of steps done at each change of the lamp, negative where it goes out.
  std::vector<long> changes;
  ride.device.afterFrame = [&, wasLit = false]() mutable {
    const bool lit = materials.front()->emissive.g > unlit.emissive.g;
    const long done =
        std::ranges::count(States::Instance().Steps(), true, &States::Exercise::Value);
    if (lit != std::exchange(wasLit, lit)) changes.push_back(lit ? done : -done);
  };
  ride.trainee.FinishExercise();
  EXPECT_THAT(changes, ElementsAre(7, -8, 8, -10, 17, -18, 18));
}

TEST(Operation, ThePendantGoesBackAlthoughAWrongStepWasShowingWhenItWasDue) {
  Lesson ride("kestor-us", "operation");
  ride.trainee.PlayUntil("click_up_button1");
  // The hands lock picking for most of the wait, so the wrong name is handed over directly.
  TheEngine().FindComponent<Scenario>()->SimCallback("click_red_door_button");
  ride.device.RunFor(10);
  EXPECT_FALSE(States::Instance().GetExersiciseValue("click_user_control2"));

  ride.device.Tap("MessageWindow/Button");
  ride.device.RunFor(2);
  ride.trainee.FinishExercise();
  EXPECT_THAT(ride.trainee.Faults(), IsEmpty());
}

}  // namespace
}  // namespace lift::test
