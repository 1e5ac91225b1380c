/*
 * Defines the breakdown exercise: secure the car and open its doors, climb the ladder on two
 * hooks, remove the obstacle, climb back and ride on. Each Define method appends its steps and
 * rows, so the order of the calls in DefineExercise is the order of the exercise. Ladder touches
 * open choices whose answers send the next step, while flights, questions and dialogs report
 * states that lead from one stage into another. OnAccepted makes the ladder active just for the
 * stretch between the bottom door and the last hook.
 */
#include "scenarios/pelvor/break_down.h"

#include <algorithm>

#include "scenarios/notify.h"

namespace lift {

SimBreakDownV::SimBreakDownV()
    : RescueScenario(
          {.testPool = "pelvor_breakdown_test", .questionBank = "pelvor_breakdown_knowledge"}) {}

void SimBreakDownV::DefineExercise() {
  // On the gallery the hook comes off and goes on again, which the Kestor's climb leaves out.
  std::vector<LadderChoice> choices = TwoHookChoices();
  const std::array<std::string, 3> onGallery{"climb_down", "hook_right", "hook_left_anchorpoint2"};
  // The two gallery rows go in front of the AttachFall3 row because their steps, AttachRight4 and
  // AttachRight5, come before it in the climb. Were that row absent from the shared list, find
  // would return the end and the rows would be appended last.
  choices.insert(std::ranges::find(choices, "AttachFall3", &LadderChoice::step),
                 {{"click_ladder9", onGallery, 2, "AttachRight4"},
                  {"click_ladder10", onGallery, 2, "AttachRight5"}});
  DefineChoices(std::move(choices), "click_doors2");
  // A spare choice that no step of the climb asks for.
  On("click_ladder2")
      .Choose({{{"hook_wrong3", "click_doors2"},
                {"climb_up", "click_doors2"},
                {"hook_left", "AttachLeft1"}}},
              2);

  Idle<AnimateAdditiveLift2>("break_down_pos");
  // These four calls append steps, so they must stay in the order of the exercise.
  DefineSecuring();
  DefineWayUp();
  DefineWayDown();
  DefineRide();
}

void SimBreakDownV::DefineSecuring() {
  Steps({"click_manual_decent", "click_emergency_stop1", "click_pal", "click_doors1",
         "click_red_door_button"});
  On("start").Dialog("break_start_dialog", 0s, "FirstStepDone");
  On("FirstStepDone").Help("break_manual_decend").Hint({"hover_manual_decent"});
  On("click_manual_decent")
      .Chime()
      .Clip<AnimateAdditiveLift2>("manual_descend", /*delay=*/0.f, /*normalizedTime=*/0.5f,
                                  /*Enabled=*/-1, /*pingPong=*/true, /*pingPongDelay=*/5.f)
      .Zoom("ZoomLookUpDescent", {.hold = 1s})
      .Help("break_emergency_stop", 8s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop1")
      .Chime()
      .Play<AnimateAdditiveLift2>("10_190_emergency_stop", {.speed = 0.8f})
      .Fly("CameraMainLift", 2s, "MoveToCameraMainLift")
      .Help("break_pin", 5s)
      .Hint({"hover_pal"});
  On("click_pal")
      .Chime()
      .Play<AnimateAdditiveLift2>("20_80_pal", {.speed = 0.5f})
      .Help("break_door", 1s)
      .Hint({"hover_doors"});
  On("click_doors1")
      .Chime()
      .Play<AnimateAdditiveLift2>("20_90_top_door", {.speed = 0.5f})
      .Fly("CameraRedButton", 2s, "MoveToCameraRedButton")
      .Help("break_red_button", 7s)
      .Hint({"hover_red_door_button"});
  // The help is hidden because two questions follow. Their states form a chain:
  // quest_click_manual_decent asks the second question, quest_click_red_door_button starts the
  // flight to the ladder and the dialog, and the dialog's SecondStepDone brings the first help of
  // the climb.
  On("click_red_door_button")
      .Chime()
      .HideHelp()
      .Act<AnimateWorker>("LiftIdle", "30_60_bottom_door", {.layer = 10, .delay = 1s})
      .Play<AnimateAdditiveLift2>("20_100_bottom_door", {.speed = 0.5f, .delay = 3s})
      .Ask(6s, "quest_click_manual_decent");
  On("quest_click_manual_decent").Ask(2s, "quest_click_red_door_button");
  On("quest_click_red_door_button")
      .Fly("CameraLadder", 2s, "MoveToCameraLadder")
      .Dialog("break_middle_dialog", 8s, "SecondStepDone");
}

// The worker's layers rise by ten with each action, from 20 for the first hook to 100 for
// AttachRight4. A new action in between needs a layer that keeps this order.
void SimBreakDownV::DefineWayUp() {
  Steps({"AttachRight1", "click_anchor point_lift1", "AttachRight2", "AttachFall1", "AttachLeft2",
         "ClimbUp", "AttachRight3", "AttachFall2", "AttachRight4"});
  On("SecondStepDone").Help("break_hook_right_front", 1s).Hint({"hover_ladder"});
  On("AttachRight1")
      .Chime()
      .Act<AnimateWorker>("AttachHook1", "30_70_attach_hook2_ladder", {.layer = 20, .delay = 1s})
      .Help("break_hook_left_front", 8s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor point_lift1")
      .Chime()
      .Act<AnimateWorker>("AttachHook2", "30_80_move_hook1", {.layer = 30, .delay = 1s})
      .Help("break_hook_right_front2", 5s)
      .Hint({"hover_ladder"});
  On("AttachRight2")
      .Act<AnimateWorker>("DetachHook1", "30_110_detach_hook2", {.layer = 40, .delay = 1s})
      .Help("break_slider1", 8s)
      .Hint({"hover_ladder"});
  On("AttachFall1")
      .Chime()
      .Act<AnimateWorker>("AttachFall", "30_130_attach_fall_arest", {.layer = 50, .delay = 1s})
      .Help("break_hool_left_front2", 4s)
      .Hint({"hover_ladder"});
  On("AttachLeft2")
      .Act<AnimateWorker>("DetachLeft2", "30_140_detach_hook1", {.layer = 60, .delay = 1s})
      .Help("break_climb_up", 5s)
      .Hint({"hover_ladder"});
  On("ClimbUp")
      .Chime()
      .Fly("CameraInsideMan", 1s, "MoveToCameraInsideMan")
      .Help("break_attach_anchor_point", 10s)
      .Hint({"hover_ladder"});
  // The climb starts on the camera's arrival, so that the worker does not move before the view has
  // changed.
  On("MoveToCameraInsideMan")
      .Act<AnimateWorker>("ClimbUp", "30_150_climb_up_ladder", {.layer = 70});
  On("AttachRight3")
      .Chime()
      .Act<AnimateWorker>("AttachRight3", "30_160_attach_hook1_ladder", {.layer = 80, .delay = 1s})
      .Fly("CameraAttachHookUpside", 1s, "MoveToCameraAttachHookUpside")
      .Help("break_slider2", 4s)
      .Hint({"hover_ladder"});
  // Worker and gate share the 5 s delay so that they move together. The gate takes 2 s to swing
  // and is told to go back after 5 s.
  On("AttachFall2")
      .Chime()
      .Act<AnimateWorker>("DetatchFall2", "30_170_detach_fall_arest", {.layer = 90, .delay = 5s})
      .Blend<AnimateSwingGate>("swing_gate", {.time = 2s, .delay = 5s, .backAfter = 5s})
      .Fly("CameraFallArrestUpside", 1s, "MoveToCameraFallArrestUpside")
      .Help("break_detach_anchor_point", 8s)
      .Hint({"hover_ladder"});
  // Carries the camera on to the top after the fall arrest has been shown. A flight that should
  // stay at that camera must report another arrival name.
  On("MoveToCameraFallArrestUpside").Fly("CameraMainTop", 3.5s, "MoveToCameraMainTop");
  On("AttachRight4")
      .Chime()
      .Act<AnimateWorker>("AttachRight4", "30_175_detach_hook1_ladder", {.layer = 100, .delay = 1s})
      .Fly("CameraMainTop2", 2s, "MoveToCameraMainTop2")
      .Help("break_obstacle", 3s)
      .Hint({"hover_obstacle"});
}

void SimBreakDownV::DefineWayDown() {
  Steps({"click_obstacle", "AttachRight5", "AttachFall3", "AttachRight6", "ClimbDown",
         "AttachRight7", "AttachFall4", "AttachRight8", "AttachLeft3", "AttachRight9"});
  On("click_obstacle")
      .Chime()
      .Fly("CameraMainTop", 0s, "MoveToCameraMainTop3")
      .Help("break_attach_anchor_point2", 1s)
      .Hint({"hover_ladder"});
  On("AttachRight5")
      .Chime()
      .Act<AnimateWorker>("AttachRight5", "30_185_attach_hook1_ladder", {.layer = 110, .delay = 1s})
      .Fly("CameraFallArrestUpside", 2s, "MoveToCameraFallArrestUpside2")
      .Help("break_slider3", 5.5s)
      .Hint({"hover_ladder"});
  // Six of the steps listed above, from AttachFall3 to AttachRight8, get no rows in this method.
  // The worker's layers jump from 110 to 180 around this call, which leaves 120 to 170 for them,
  // one each.
  DefineTwoHookDescent(/*leavingFade=*/0);
  On("AttachLeft3")
      .Chime()
      .Act<AnimateWorker>("AttachLeft3", "30_260_move_hook1_ladder", {.layer = 180, .delay = 1s})
      .Help("break_attach_hook_right5", 9s)
      .Hint({"hover_ladder"});
  // No help follows directly. The flight's arrival closes the doors and asks a question in
  // DefineRide, and the next help waits for the dialog after it.
  On("AttachRight9")
      .Chime()
      .HideHelp()
      .Act<AnimateWorker>("AttachRight9", "30_290_detach_hook2", {.layer = 190, .delay = 1s})
      .Fly("CameraMainLift2", 2.5s, "MoveToCameraMainLift3");
}

void SimBreakDownV::DefineRide() {
  Steps({"click_emergency_stop2", "click_up_button"});
  Step({"click_doors2"}, {.delay = 2s});
  On("MoveToCameraMainLift3")
      .Play<AnimateAdditiveLift2>("close_doors", {.speed = 0.5f})
      .Ask(2s, "quest_AttachRight9");
  On("quest_AttachRight9").Dialog("break_finish_dialog", 3s, "ThirdStepDone");
  On("ThirdStepDone").Help("break_emergency_stop2", 1s).Hint({"hover_emergency_stop"});
  // The second use of the stop plays the same clip as the first, but at another speed and with
  // enabled set, as the clip has already been played once.
  On("click_emergency_stop2")
      .Chime()
      .Play<AnimateAdditiveLift2>("10_190_emergency_stop", {.speed = 0.5f, .enabled = 1})
      .Help("break_lift_up", 2s)
      .Hint({"hover_up_button"});
  On("click_up_button")
      .Chime()
      .Play<AnimateAdditiveLift2>("break_down_pos_up", {.speed = 0.5f})
      .Help("break_open_both_doors", 2s)
      .Hint({"hover_doors"});
  On("click_doors2").Chime().HideHelp().Play<AnimateAdditiveLift2>("10_260_door", {.speed = 0.5f});
}

std::string SimBreakDownV::MapName(const std::string& name) {
  // These objects are used more than once, so their touches are numbered to match the steps:
  // click_doors gives click_doors1 while securing the car and click_doors2 at the end. Other
  // names, the ladder's among them, are left to the base class.
  if (name == "click_anchor point_lift" || name == "click_emergency_stop" ||
      name == "click_doors") {
    return Numbered(name);
  }
  return RescueScenario::MapName(name);
}

void SimBreakDownV::OnAccepted(const std::string& name) {
  // The base class has its own work to do on accepted names, so this call has to stay.
  RescueScenario::OnAccepted(name);
  // The ladder becomes active with the last securing step and inactive with the last hook.
  // OnOpening also switches it off, so a fresh start does not offer it early.
  if (name == "click_red_door_button") SetLadderActive(true);
  if (name == "AttachRight9") SetLadderActive(false);
}

void SimBreakDownV::Broadcast(const std::string& name) {
  // This exercise moves the car through AnimateAdditiveLift2, so rows written for
  // AnimateAdditiveLift would reach nobody here.
  Notify<AnimateAdditiveLift2, AnimateSwingGate, MoveCamera, ClickIcon, ZoomOnClick, CorrectAlert,
         AnimateWorker, AnimateGuideWire, SwitchLight, AnimateCamera, InfoV, KnowledgeTest>(name);
}

}  // namespace lift
