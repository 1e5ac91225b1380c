/*
 * Sends touches through the engine's input at the button that SceneTest puts before the camera,
 * and checks when they yield the event click_button. Picks drives an attempt as touch, run,
 * release and step, and clears the recorded names first, so that attempts within a test stay
 * apart. The tests vary where the touch starts, what stands in front, which windows are open, and
 * the two switches of picking.
 */
#include "scene/highlight.h"
#include "scene/scene_fixture.h"

namespace lift::test {
namespace {

class PickingTest : public SceneTest {
 protected:
  /// Rests a finger on the centre of the screen; true when that sent the button's name, once.
  bool Picks(bool overInterface = false) {
    scenario.names.clear();
    engine.input.BeginTouch(0, engine.screen.size / 2.0f, overInterface);
    RunFor(0.1);
    engine.input.EndTouch(0);
    Step();
    // A second or foreign event fails here; the returned bool alone would pass it off as a pick.
    EXPECT_THAT(scenario.names,
                testing::AnyOf(testing::IsEmpty(), testing::ElementsAre("click_button")));
    return !scenario.names.empty();
  }
};

TEST_F(PickingTest, ATouchCountsOnlyWhereItBeginsOnTheNearestCollider) {
  EXPECT_TRUE(Picks());
  EXPECT_FALSE(Picks(/*overInterface=*/true));

  // names is still empty from the failed pick above, so an event from this slide to the centre
  // would show.
  engine.input.BeginTouch(0, {5, 5}, false);
  Step();
  engine.input.MoveTouch(0, engine.screen.size / 2.0f);
  Step();
  engine.input.EndTouch(0);
  Step();
  EXPECT_THAT(scenario.names, testing::IsEmpty());

  // The wall spans z = 1.5 to 2.5, in front of the button at z = 5.
  Cube("wall", {0, 0, 2});
  EXPECT_FALSE(Picks());
}

TEST_F(PickingTest, TheGateOpensForTheHelpWindowAloneOrWithItsPicture) {
  windows.AddActiveWindow("HelpImage");
  EXPECT_TRUE(Picks());
  windows.AddActiveWindow("InfoWindow");
  EXPECT_FALSE(Picks());
  windows.RemoveActiveWindow("HelpImage");
  EXPECT_FALSE(Picks());
  windows.RemoveActiveWindow("InfoWindow");
  windows.RemoveActiveWindow("HelpWindow");
  EXPECT_FALSE(Picks());
}

TEST_F(PickingTest, TheLockIsNotCountedAndIsIndependentOfTheSwitch) {
  picking.DisableMouseOver();
  picking.DisableMouseOver();
  picking.Enable();
  EXPECT_FALSE(Picks());
  picking.Disable();
  // One release undoes both locks above; what still blocks the pick is Disable.
  picking.EnableMouseOver();
  EXPECT_FALSE(Picks());
  picking.Enable();
  EXPECT_TRUE(Picks());
  EXPECT_FALSE(button.renderer->enabled);
}

TEST_F(PickingTest, AnObjectTakenOutOfPickingStaysOutWhenTheLockIsReleased) {
  auto& highlight = Place<Highlight2>("Highlight");
  button.collider->shape = Collider::Shape::Mesh;
  highlight.RemoveIndividualHighlight("click_button");
  picking.EnableMouseOver();
  // IsLocked reads only the button's collider, which stays off here although the lock itself is
  // released.
  EXPECT_TRUE(IsLocked());
  highlight.AddIndividualHighlight("click_button");
  EXPECT_FALSE(IsLocked());
}

}  // namespace
}  // namespace lift::test
