/*
 * Runs a tour as a chain of return states: closing one window sends the state that opens the next
 * and starts its camera clip. The fourth window leads to a question, whose return state
 * HelpTestDone is also the final marker. A state name must therefore match in the step list, in
 * the cue that sends it and in the cue that waits for it.
 */
#include "scenarios/anchor/components.h"

#include "scenarios/notify.h"

namespace lift {
namespace {

constexpr Duration kDefaultWaitTime = 8s;
// For the camera rig the fade is also its speed in clip lengths per second: at 0.15 a clip takes
// about 6.7 s and ends before the window's 8 s are over.
constexpr float kCameraFade = 0.15f;

}  // namespace

SimAPComponents::SimAPComponents()
    : Scenario({.testPool = "anchor_components_test",
                .questionBank = "anchor_components_knowledge",
                .helpFixedOn = true,
                .helpTexts = ScenarioOptions::When::Never,
                .hints = false,
                .finalMarker = "HelpTestDone"}) {}

void SimAPComponents::DefineExercise() {
  // The order is that in which the cues below send these states, starting from "start".
  Steps({"LadderDone", "ClampDone", "AnchorDone", "PlugsDone"});
  Step({"HelpTestDone"}, {.delay = 3s});

  On("start")
      .Describe("ap_comp_ladder", kDefaultWaitTime, "LadderDone")
      .Act<AnimateCamera>("Ladder", "ladder", {.layer = 10, .fade = kCameraFade});
  On("LadderDone")
      .Describe("ap_comp_clamp", kDefaultWaitTime, "ClampDone")
      .Act<AnimateCamera>("Clamps", "runge", {.layer = 20, .fade = kCameraFade});
  On("ClampDone")
      .Describe("ap_comp_anchor", kDefaultWaitTime, "AnchorDone")
      .Act<AnimateCamera>("Anchor", "anchor", {.layer = 30, .fade = kCameraFade});
  On("AnchorDone")
      .Describe("ap_comp_plugs", kDefaultWaitTime, "PlugsDone")
      .Act<AnimateCamera>("Plugs", "plugs", {.layer = 35, .fade = kCameraFade});
  // Without a bank id, the question asked is the one named PlugsDone.
  On("PlugsDone").Ask(4s, "HelpTestDone");
  // Describe, unlike Dialog, adds no hide state, so the window is told here to close when the last
  // component is done.
  ComponentsV::Instance().AddHideState({"PlugsDone"});
}

// These are the listeners that DefineExercise gives rows. A cue for another player needs that
// player named here too.
void SimAPComponents::Broadcast(const std::string& name) {
  Notify<ComponentsV, KnowledgeTest, AnimateCamera>(name);
}

}  // namespace lift
