/*
 * Plays clips on one bound object and checks its position, scale or rotation after a known number
 * of frames. Hold binds the clips to the part, State looks one up and sets how it mixes, and
 * XAfter steps the bench and reads x. The part rests at x = 100, so the share of 100 in a result
 * tells how much of the rest pose came through.
 */
#include "engine/animation.h"

#include "support/bench.h"
#include "support/clips.h"
#include "support/near.h"

namespace lift::test {
namespace {

Quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

class AnimationTest : public testing::Test, public Bench {
 protected:
  AnimationTest() {
    // Exact in binary, so that clips end on a frame.
    frameTime = 1.0f / 64;
    part.local.position = {100, 0, 0};
  }

  void Hold(const std::vector<std::shared_ptr<const Clip>>& clips) { mixer.Bind({&part}, clips); }
  // The clip must have been bound by Hold. Each call writes both settings anew, so leaving the
  // arguments out puts a clip back on layer 0.
  ClipState& State(const std::string& name, int layer = 0, BlendMode mode = BlendMode::Blend) {
    ClipState& state = *mixer.Find(name);
    state.layer = layer;
    state.blendMode = mode;
    return state;
  }
  float XAfter(float seconds) {
    for (float time = 0; time < seconds; time += frameTime) Step();
    return part.local.position.x;
  }

  SceneObject& part = engine.CreateObject("Part");
  Animation& mixer = Place<Animation>("Mixer");
};

TEST_F(AnimationTest, WrapModeDecidesWhatFollowsTheEnd) {
  Hold({Slide("slide", 0, 8)});
  const struct {
    WrapMode wrap;
    float atEnd, later;
  } cases[] = {{WrapMode::Hold, 8, 8}, {WrapMode::Loop, 0, 2}, {WrapMode::Once, 100, 100}};
  for (const auto& [wrap, atEnd, later] : cases) {
    ClipState& slide = State("slide");
    mixer.Stop(slide);
    slide.wrap = wrap;
    mixer.Play(slide);
    EXPECT_FLOAT_EQ(XAfter(0.5), 4);
    EXPECT_FLOAT_EQ(XAfter(0.5), atEnd);
    EXPECT_FLOAT_EQ(XAfter(0.25), later);
  }
}

TEST_F(AnimationTest, NormalizedSpeedIgnoresTheClipsOwnLength) {
  Hold({Slide("slide", 0, 8, 10)});
  State("slide").SetNormalizedSpeed(0.5);
  mixer.Play(State("slide"));
  EXPECT_FLOAT_EQ(XAfter(1), 4);
}

TEST_F(AnimationTest, LayersTakeTheirShareFromTheTopAndTheRestPoseTheRemainder) {
  Hold({Slide("low", 20, 20), Slide("high", 40, 40), Slide("not playing", 7, 7),
        MakeClip("other property", Channel::Property::Scale, glm::vec4(2), glm::vec4(2))});
  State("not playing", 9).weight = 1;
  mixer.Play(State("other property", 8));
  // Layer 2 gives 40 half the pose, layer 1 gives 20 half of what is left, and the rest pose gets
  // the last quarter: 20 + 5 + 25 = 50. The scale clip on layer 8 takes no share of the position.
  mixer.Blend(State("high", 2), 0.5, 0);
  mixer.Blend(State("low", 1), 0.5, 0);
  EXPECT_FLOAT_EQ(XAfter(0.25), 0.5 * 40 + 0.25 * 20 + 0.25 * 100);
  EXPECT_THAT(part.local.scale, IsAt(2, 2, 2));

  mixer.Blend(State("high", 1), 1, 0);
  mixer.Blend(State("low", 1), 1, 0);
  EXPECT_FLOAT_EQ(XAfter(0.25), 30) << "an overfull layer is shared out";
}

TEST_F(AnimationTest, CrossFadeReplacesAndRewindsOnlyTheClipsOfItsLayer) {
  Hold({Slide("first", 0, 8), Slide("second", 20, 20), Slide("below", 50, 50)});
  mixer.Play(State("below"));
  mixer.Play(State("first", 1));
  XAfter(1);
  State("second", 1).weight = 1;
  mixer.CrossFade(State("second", 1), 0.5);
  // Half way through the fade 8 and 20 weigh the same. Had the weight of 1 set beforehand counted,
  // the result would be (20 + 8 / 2) / 1.5 = 16.
  EXPECT_NEAR(XAfter(0.25), 14, 1e-3);
  EXPECT_FLOAT_EQ(XAfter(0.25), 20);
  EXPECT_TRUE(State("below").IsPlaying());

  mixer.Play(State("first", 1));
  EXPECT_FLOAT_EQ(XAfter(0.25), 2);
}

TEST_F(AnimationTest, AdditiveClipsAddUpAndDoNotReplay) {
  Hold({Slide("idle", 10, 10), Slide("open", 3, 7), Slide("close", 7, 6)});
  ClipState& open = State("open", 10, BlendMode::Additive);
  mixer.Play(State("idle"));
  mixer.Blend(open, 1, 0);
  mixer.Blend(State("close", 10, BlendMode::Additive), 1, 0);
  EXPECT_FLOAT_EQ(XAfter(1), 10 + 4 - 1);

  mixer.Blend(open, 0, 1);
  EXPECT_NEAR(XAfter(0.5), 10 + 2 - 1, 1e-3);
  EXPECT_FLOAT_EQ(XAfter(0.5), 10 - 1);
  mixer.Blend(open, 1, 0);
  // The clip is still at its end, so one frame brings back the full 4.
  EXPECT_FLOAT_EQ(XAfter(frameTime), 10 + 4 - 1);
}

TEST_F(AnimationTest, AdditiveRotationTurnsAboutTheObjectsOwnAxis) {
  const Quat rest = part.local.rotation = Turn(90, {1, 0, 0});
  const Quat first = Turn(30, {0, 0, 1});
  Hold({MakeClip("swing", Channel::Property::Rotation, ToValue(first),
                 ToValue(first * Turn(80, {0, 1, 0})))});
  mixer.Blend(State("swing", 10, BlendMode::Additive), 0.5, 0);
  XAfter(1);
  // The change from the clip's first frame is 80 degrees about y, which the weight halves. It
  // multiplies rest from the right to turn in the object's own axes.
  EXPECT_LT(AngleDegrees(part.local.rotation, rest * Turn(40, {0, 1, 0})), 0.01);
}

TEST_F(AnimationTest, RotationsBlendTheShortWayWhateverTheirSign) {
  // A quaternion and its negative are the same rotation. Blended without regard to sign, half way
  // would be 150 degrees the other way.
  const glm::vec4 turned = -ToValue(Turn(60, {0, 1, 0}));
  Hold({MakeClip("turn", Channel::Property::Rotation, turned, turned)});
  mixer.Blend(State("turn"), 0.5, 0);
  Step();
  EXPECT_LT(AngleDegrees(part.local.rotation, Turn(30, {0, 1, 0})), 0.01);
}

TEST_F(AnimationTest, LeavesAloneWhatNoClipMoves) {
  Hold({Slide("slide", 0, 8)});
  mixer.Play(State("slide"));
  part.local.scale = Vec3(3);
  XAfter(0.5);
  EXPECT_THAT(part.local.scale, IsAt(3, 3, 3));
}

}  // namespace
}  // namespace lift::test
