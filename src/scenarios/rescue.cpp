/*
 * Drives a climb in which one touchable ladder stands for a whole series of moves. A module hands
 * its moves to DefineChoices, which stores them and ties each popup to three slots. A touch on the
 * ladder is then mapped to the popup of the first move not yet done, and the slot picked there
 * sends either that move's step or the wrong step. The steps done, kept by the base scenario, are
 * therefore what moves the climb on.
 */
#include "scenarios/rescue.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "scene/anim/actor_players.h"
#include "scene/fade_out_object.h"
#include "scene/highlight.h"

namespace lift {
namespace {

constexpr const char* kLadder = "click_ladder";

// These three values replace whatever the module passed. Hooks must run in runs without help too,
// or OnAccepted would not fade the obstacle there.
ScenarioOptions WithChoices(ScenarioOptions options) {
  options.hooks = ScenarioOptions::When::Always;
  options.choices = true;
  options.wrongStep = ScenarioOptions::WrongStep::MessageAndPopupClose;
  return options;
}

}  // namespace

RescueScenario::RescueScenario(ScenarioOptions options)
    : Scenario(WithChoices(std::move(options))) {}

void RescueScenario::DefineChoices(std::vector<LadderChoice> choices,
                                   const std::string& wrongStep) {
  // Replaces earlier moves. The loop reads the member, because the parameter is empty of its moves
  // from here on.
  choices_ = std::move(choices);
  for (const auto& [popup, icons, correct, step] : choices_) {
    std::array<Cue::Choice, 3> slots{
        {{icons[0], wrongStep}, {icons[1], wrongStep}, {icons[2], wrongStep}}};
    // For click_ladder1 the correct slot is 2, so the slots send wrongStep, wrongStep and
    // "AttachRight1". A slot outside 0 to 2 throws here.
    slots.at(correct).then = step;
    On(popup).Choose(slots, correct);
  }
}

// The order of the rows decides which popup comes next, not the number in the name, so the gaps at
// 2, 9 and 10 do no harm. Each step must also be listed in the module's exercise: MapName stays on
// a row until its step is done.
std::vector<LadderChoice> RescueScenario::TwoHookChoices() {
  const std::string slider = "hook_fall_arrest";
  const std::string topAnchor = "hook_right_anchorpoint_back";
  return {
      {"click_ladder1", {"hook_wrong2", "hook_left", "hook_right"}, 2, "AttachRight1"},
      {"click_ladder3", {"climb_up", slider, "hook_right"}, 2, "AttachRight2"},
      {"click_ladder4", {"climb_up", slider, "hook_right"}, 1, "AttachFall1"},
      {"click_ladder5", {"climb_up", "hook_wrong", "hook_left"}, 2, "AttachLeft2"},
      {"click_ladder6", {"climb_up", slider, "hook_left"}, 0, "ClimbUp"},
      {"click_ladder7", {"climb_down", slider, topAnchor}, 2, "AttachRight3"},
      {"click_ladder8", {"climb_down", slider, "hook_right"}, 1, "AttachFall2"},
      {"click_ladder11", {"climb_down", slider, topAnchor}, 1, "AttachFall3"},
      {"click_ladder12", {"climb_down", slider, topAnchor}, 2, "AttachRight6"},
      {"click_ladder13", {"climb_down", slider, topAnchor}, 0, "ClimbDown"},
      {"click_ladder14", {"climb_up", slider, "hook_right_back"}, 2, "AttachRight7"},
      {"click_ladder15", {"climb_down", slider, "hook_right"}, 1, "AttachFall4"},
      {"click_ladder16", {"hook_wrong2", "climb_down", "hook_right"}, 2, "AttachRight8"},
      {"click_ladder17", {"hook_right", "climb_down", "hook_left"}, 2, "AttachLeft3"},
      {"click_ladder18", {"hook_left", "hook_wrong2", "hook_right"}, 2, "AttachRight9"},
  };
}

// The cues are the steps of click_ladder11 to click_ladder16 in TwoHookChoices. A step renamed
// there but not here would lose its clip, help and hint. The worker's layers rise by 10 a move,
// from 120 to 170.
void RescueScenario::DefineTwoHookDescent(float leavingFade) {
  On("AttachFall3")
      .Chime()
      .Act<AnimateWorker>("AttachFall3", "30_190_attach_fall_arest", {.layer = 120, .delay = 1s})
      .Help("break_detach_anchor_point2", 3s)
      .Hint({"hover_ladder"});
  On("AttachRight6")
      .Chime()
      .Act<AnimateWorker>("AttachRight6", "30_200_detach_hook1_ladder",
                          {.layer = 130, .delay = 1s, .fade = leavingFade})
      .Help("break_down", 3s)
      .Hint({"hover_ladder"});
  On("ClimbDown")
      .Chime()
      .Act<AnimateWorker>("ClimbDown", "30_210_climb_down_ladder",
                          {.layer = 140, .delay = 1s, .fade = leavingFade})
      .Help("break_attach_hook_right3", 5s)
      .Hint({"hover_ladder"});
  On("AttachRight7")
      .Chime()
      .Act<AnimateWorker>("AttachRight7", "30_220_attach_hook1_ladder", {.layer = 150, .delay = 3s})
      .Fly("CameraLadder2", 0s, "MoveToCameraLadder2")
      .Help("break_slider4", 6s)
      .Hint({"hover_ladder"});
  On("AttachFall4")
      .Chime()
      .Act<AnimateWorker>("AttachFall4", "30_230_detach_fall_arest", {.layer = 160, .delay = 1s})
      .Help("break_attach_hook_right4", 7s)
      .Hint({"hover_ladder"});
  On("AttachRight8")
      .Chime()
      .Act<AnimateWorker>("AttachRight8", "30_250_attach_hook2_ladder", {.layer = 170, .delay = 1s})
      .Help("break_attach_hook_left5", 4.5s)
      .Hint({"hover_ladder"});
}

std::string RescueScenario::MapName(const std::string& name) {
  if (name != kLadder) return name;
  // With "AttachRight1" done and "AttachRight2" open, the touch becomes click_ladder3. After the
  // last move the plain name is passed on.
  const auto next = std::ranges::find_if_not(choices_, IsDone, &LadderChoice::step);
  return next == choices_.end() ? name : next->popup;
}

void RescueScenario::OnAccepted(const std::string& name) {
  if (name == "click_obstacle") FadeOutObject::Instance().StartFade();
}

void RescueScenario::SetLadderTouchable(bool touchable) {
  auto* highlight = Highlight2::Instance();
  if (!highlight) return;
  if (touchable) {
    highlight->AddIndividualHighlight(kLadder);
  } else {
    highlight->RemoveIndividualHighlight(kLadder);
  }
}

void RescueScenario::SetLadderActive(bool active) {
  // Looked up at the first call, which must come while the object is still active. A failed lookup
  // is not remembered, so the next call tries again.
  if (!ladderCollider_) {
    ladderCollider_ = TheEngine().FindObject(SceneValues().GetString("ladderCollider"));
  }
  if (!ladderCollider_) return Log::Error("The scene value ladderCollider names no object");
  ladderCollider_->SetActive(active);
}

}  // namespace lift
