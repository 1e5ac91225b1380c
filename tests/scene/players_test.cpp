/*
 * Plays clips on a small hierarchy and judges each player by where the part ends up along x. A
 * test adds a player to the owner, gives it rows that tie states to clips, triggers a state, and
 * lets stepped time pass. XAfter advances the clock on each call, so the times in a test add up.
 * Picking locks, renderers and logged errors are checked in the same way.
 */
#include "scene/anim/actor_players.h"
#include "scene/anim/additive_players.h"
#include "scene/anim/cross_fade_players.h"
#include "scene/anim/weight_blend_players.h"
#include "scene/scene_fixture.h"
#include "support/clips.h"
#include "support/near.h"

namespace lift::test {
namespace {

class PlayersTest : public SceneTest {
 protected:
  PlayersTest() {
    // open and shut move 8 units in 2 s. nudge is at 1 after 0.01 s and holds there, so that x
    // then shows the weight it is blended with.
    mixer.Bind({&part},
               {Slide("open", 0, 8, 2), Slide("shut", 8, 0, 2), Slide("nudge", 0, 1, 0.01f)});
  }

  float XAfter(double seconds) {
    RunFor(seconds);
    return part.local.position.x;
  }

  // The order of these members matters: part and mixer are both made from owner.
  SceneObject& owner = Cube("Owner");
  SceneObject& part = Cube("Part", {}, &owner);
  Animation& mixer = owner.AddComponent<Animation>();
};

TEST_F(PlayersTest, AdditiveRowsAddUpAtTheirOwnSpeedAndOnlyTheFirstOfAStateCounts) {
  auto& lift = owner.AddComponent<AnimateAdditiveLift>();
  lift.AddAnimation({"a"}, "open", 1, 0.25);
  lift.AddAnimation({"a"}, "nudge", 0, 1);
  lift.AddAnimation({"b"}, "shut", 0, 5);
  lift.updateAnimation("a");
  // Speed counts clip lengths per second here: open waits 1 s and then takes 1 / 0.25 = 4 s, so it
  // is half way, at 4, after 3 s. Its end at 8 rather than 9 shows that nudge, the second row of
  // the state, adds nothing.
  EXPECT_NEAR(XAfter(3), 4, 0.1);
  EXPECT_NEAR(XAfter(3), 8, 1e-3);
  lift.updateAnimation("b");
  // shut contributes its change of -8 on top of the 8 that open holds, which gives 0.
  EXPECT_NEAR(XAfter(0.4), 0, 1e-3);
}

TEST_F(PlayersTest, AdditiveRowsHideEverythingAndShowAllButHoverObjects) {
  SceneObject& shell = Cube("hover_part", {}, &part);
  auto& gallery = owner.AddComponent<AnimateAdditiveGallery>();
  gallery.AddAnimation({"hide"}, "open", 0, 1, 0);
  gallery.AddAnimation({"show"}, "false", 0, 1, 1);
  gallery.updateAnimation("hide");
  EXPECT_FALSE(owner.renderer->enabled || part.renderer->enabled || shell.renderer->enabled);
  gallery.updateAnimation("show");
  EXPECT_TRUE(owner.renderer->enabled && part.renderer->enabled && !shell.renderer->enabled);
  // Neither row moves the part, although the first names open. The clip name "false" is not bound
  // to the mixer, yet logs no error.
  EXPECT_EQ(XAfter(2), 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PlayersTest, AFadeBackRowTakesItsMovementOffAgain) {
  auto& lift = owner.AddComponent<AnimateAdditiveLift2>();
  lift.AddAnimation({"press"}, "open", 1, 1, -1, true, 5);
  lift.updateAnimation("press");
  // The wait of 1 s and the hold of 5 s end at 6 s: the first check falls just before that, the
  // second at 6.4 s.
  EXPECT_NEAR(XAfter(5.9), 8, 1e-3);
  EXPECT_NEAR(XAfter(0.5), 0, 1e-3);
}

TEST_F(PlayersTest, AWeightBlendRowSwingsBackAndIgnoresARepeatedState) {
  auto& gate = owner.AddComponent<AnimateSwingGate>();
  gate.AddAnimation({"pass"}, "nudge", 1, 2, 8, true, 5);
  gate.UpdateAnimation("pass");
  // The checks fit a swing from 8 s to 10 s, a hold of 5 s, and a swing back from 15 s to 17 s.
  // Half the weight is thus due at 9 s and again at 16 s.
  EXPECT_NEAR(XAfter(9), 0.5, 0.03);
  // Had this repeat started the row anew, x would still be 0 at the next check, 5.9 s later.
  gate.UpdateAnimation("pass");
  EXPECT_NEAR(XAfter(5.9), 1, 1e-3);
  EXPECT_NEAR(XAfter(1.1), 0.5, 0.05);
  EXPECT_EQ(XAfter(4), 0);
  // Another state in between makes "pass" count as a change again.
  gate.UpdateAnimation("other");
  gate.UpdateAnimation("pass");
  EXPECT_NEAR(XAfter(11), 1, 1e-3);
}

TEST_F(PlayersTest, CrossFadeClipsReplaceEachOtherOnlyOnASharedLayer) {
  const auto afterOpenShutOpen = [&](CrossFadePlayer& player) {
    player.AddAnimation({"a"}, "open", 0, 5);
    player.AddAnimation({"b"}, "shut", 0, 5);
    for (const char* state : {"a", "b", "a"}) {
      player.UpdateAnimation(state);
      RunFor(2.1);
    }
    return part.local.position.x;
  };
  // Each state lasts longer than its clip, so the held ends decide: 8 where the last open has
  // replaced shut, 0 where shut still holds on a layer of its own.
  EXPECT_NEAR(afterOpenShutOpen(owner.AddComponent<AnimateHammer>()), 8, 1e-3);
  EXPECT_NEAR(afterOpenShutOpen(owner.AddComponent<AnimateLadder>()), 0, 1e-3);
}

TEST_F(PlayersTest, TheWorkerMovesAtOnceAndLocksPickingUntilItsClipOrAFlightEnds) {
  auto& worker = owner.AddComponent<AnimateWorker>();
  worker.AddAnimation({"climb", "fly"}, "call", "open", 1, false, 1, -1, 0.5);
  worker.AddMove({"climb"}, {1, 1, 1});
  worker.AddMove({"climb"}, {0, 3, 0});
  worker.UpdateAnimation("climb");
  // The later move of a state wins; the sum of both would be (1, 4, 1).
  EXPECT_THAT(owner.WorldPosition(), IsAt(0, 3, 0));
  EXPECT_NEAR(TimeUntil([&] { return !IsLocked(); }), 3, 0.05);

  flights.AddCamera({"fly"}, "Owner", "there", 5, true);
  flights.UpdateCamera("fly");
  worker.UpdateAnimation("fly");
  // The clip alone would free picking after 3 s, as above, so the 5 s come from the flight.
  EXPECT_NEAR(TimeUntil([&] { return !IsLocked(); }), 5, 0.05);
}

TEST_F(PlayersTest, ACameraEntrysFadeTimeIsAlsoItsSpeed) {
  auto& rigPlayer = owner.AddComponent<AnimateCamera>();
  rigPlayer.AddAnimation("call", "open", false, 1, 1, 0.1);
  rigPlayer.StartAnimation("call");
  EXPECT_FALSE(IsLocked());
  // At 0.1 clip lengths per second, 5 s cover half of open, which is 4 units.
  EXPECT_NEAR(XAfter(5), 4, 0.05);
}

TEST_F(PlayersTest, MissingClipsAreLoggedAndBlockNothing) {
  auto& hands = owner.AddComponent<AnimateHands>();
  auto& gallery = Place<AnimateGallery>("Without clips");
  hands.AddAnimation({"a"}, "call", "wave", 0, false, 1);
  gallery.AddAnimation({"a"}, "swing", 1, 1);
  hands.UpdateAnimation("a");
  gallery.UpdateAnimation("a");
  hands.StartAnimation("call");
  RunFor(0.1);
  EXPECT_FALSE(IsLocked());
  using testing::HasSubstr;
  // ElementsAre fixes number and order: a missing clip is logged once, though its row is both
  // added and triggered.
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("wave"), HasSubstr("swing"),
                                               HasSubstr("call could not be started")));
}

}  // namespace
}  // namespace lift::test
