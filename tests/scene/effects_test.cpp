/*
 * Checks the scene's effects: hint and highlight pulses, blinking, the lamp, a fading obstacle,
 * the chime and the motor sound. Most tests register an effect under state names, set it off with
 * an update, let time pass and then read the renderer, light or audio source. Pulses are sampled
 * at kPeak after they start, and a further half second takes a pulse of one second past its end.
 */
#include "engine/audio_source.h"
#include "scene/correct_alert.h"
#include "scene/fade_out_object.h"
#include "scene/highlight.h"
#include "scene/lift_sound.h"
#include "scene/scene_fixture.h"
#include "scene/scripts.h"
#include "scene/switch_light.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using EffectsTest = SceneTest;

// The pulse is at its brightest after this many seconds.
constexpr double kPeak = 0.63;

float AlphaOf(const SceneObject& object) { return object.renderer->GetColor().a; }

TEST_F(EffectsTest, EachHintStaysUnseenUntilItIsAskedFor) {
  auto& hint = Place<Highlight2>("Hint");
  hint.SetHighLightEnabled(true);
  hint.UseHighLightEnabled = true;
  for (const std::string name : {"hover_gate", "hover_door"}) {
    SceneObject& shell = Cube(name);
    shell.renderer->enabled = false;
    // The long duration keeps the pulse from running out during the test, so a dark shell is never
    // just an expired one.
    hint.AddHighlight({name}, {name}, 3600);
    hint.UpdateHighlight(name);
    RunFor(kPeak);
    // Hints were switched on earlier, yet a new state starts unseen. The second pass shows that
    // asking for the gate's hint does not carry over to the door's.
    EXPECT_EQ(AlphaOf(shell), 0);
    hint.SetHighLightEnabled(true);
    RunFor(kPeak);
    EXPECT_GT(AlphaOf(shell), 0.99);
    EXPECT_TRUE(shell.renderer->enabled);
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(EffectsTest, APulseThatEndsLeavesNoShellHalfLit) {
  auto& highlight = Place<Highlight>("Highlight");
  SceneObject& brief = Cube("brief");
  SceneObject& lasting = Cube("lasting");
  highlight.AddHighlight({"a"}, {"brief"}, 1);
  highlight.AddHighlight({"b"}, {"lasting"}, 60);
  highlight.UpdateHighlight("a");
  highlight.UpdateHighlight("b");
  RunFor(kPeak);
  EXPECT_GT(AlphaOf(brief), 0.99);
  RunFor(0.5);
  EXPECT_EQ(AlphaOf(brief), 0);
  // The end of the first pulse, at 1 second, darkens this shell too, although its own 60 seconds
  // have barely begun.
  EXPECT_EQ(AlphaOf(lasting), 0);
}

TEST_F(EffectsTest, BlinkLightsItsObjectForItsTime) {
  auto& blink = Place<Blink>("Blink");
  blink.AddHighlight({"a"}, {"click_button"}, 1);
  blink.UpdateHighlight("a");
  RunFor(kPeak);
  EXPECT_NEAR(button.renderer->GetColor().r, 0.9, 0.01);
  EXPECT_TRUE(button.light->enabled && button.light->intensity > 0.99);
  RunFor(0.5);
  EXPECT_FALSE(button.light->enabled);
}

TEST_F(EffectsTest, ALampGoesOutEvenAfterItWasSwitchedOnTwice) {
  SceneObject& object = Cube("Lamp");
  const auto isLit = [&] { return object.renderer->materials[0]->emissive.g > 0; };
  auto& lamp = object.AddComponent<SwitchLight>();
  lamp.AddState({"on"}, 1);
  // "on" is listed here as well, yet the names expected below hold a single SwitchLightOff, the
  // one from "blink": a repeated "on" must not put the lamp out.
  lamp.AddRemoveState({"on", "blink"}, 2, true);
  lamp.UpdateSwitchLight("on");
  lamp.UpdateSwitchLight("on");
  EXPECT_NEAR(TimeUntil(isLit), 1, 0.05);
  lamp.UpdateSwitchLight("blink");
  EXPECT_FALSE(isLit());
  // "blink" puts the lamp out at once and lights it again after its own delay of 2 seconds.
  EXPECT_NEAR(TimeUntil(isLit), 2, 0.05);
  EXPECT_THAT(scenario.names,
              ElementsAre("SwitchLightOn", "SwitchLightOn", "SwitchLightOff", "SwitchLightOn"));
}

TEST_F(EffectsTest, AFadedObstacleLeavesPickingForGood) {
  SceneObject& obstacle = Cube("Obstacle");
  SceneObject& handle = Cube("click_obstacle", {}, &obstacle);
  // The tag makes the handle an object for picking; without it the last check would not show that
  // the fade keeps it out.
  handle.tag = MouseOverObject::kClickTag;
  obstacle.AddComponent<FadeOutObject>().StartFade();
  // The fade takes one second and reaches the child too, so the handle is half transparent by now.
  RunFor(0.5);
  EXPECT_NEAR(AlphaOf(handle), 0.5, 0.03);
  EXPECT_NEAR(TimeUntil([&] { return !obstacle.renderer->enabled; }), 0.5, 0.05);
  // Picking is switched on again after the fade, and this must not bring back the collider of the
  // vanished handle.
  picking.EnableMouseOver();
  EXPECT_FALSE(handle.collider->enabled || handle.renderer->enabled);
}

TEST_F(EffectsTest, TheChimeSoundsForItsStatesOnly) {
  auto& alert = Place<CorrectAlert>("Alert");
  alert.AddState({"a", "b"});
  for (const char* state : {"a", "other", "b"}) alert.UpdateCorrectAlert(state);
  // Three updates make two plays: "other" is not registered and has to pass without a sound or a
  // warning.
  EXPECT_EQ(AudioSource::On(alert.Object()).TimesPlayed(), 2);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(EffectsTest, TheMotorComesFromItsTemplateAndFadesOut) {
  // The scripts are registered first, so that the instance can be built from its template.
  RegisterSceneScripts(engine.scripts);
  LiftSound* sound = LiftSound::Instance();
  ASSERT_TRUE(sound);
  sound->AddLiftMoveSound({"up"}, 1, 3);
  sound->UpdateLiftSound("up");
  const AudioSource& source = AudioSource::On(sound->Object());
  EXPECT_NEAR(TimeUntil([&] { return source.TimesPlayed() == 1; }), 1, 0.05);
  // Counted from the start of the sound and not from "up", because the wait before has already
  // used up the first second.
  EXPECT_NEAR(TimeUntil([&] { return source.Volume() < 0.15; }), 3.45, 0.15);
}

}  // namespace
}  // namespace lift::test
