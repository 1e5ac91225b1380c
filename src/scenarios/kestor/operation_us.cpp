/*
 * Defines the US variant of the ride to the intermediate gallery on top of the shared first steps
 * and common rows. It adds animated hands, returns the pendant by a timed routine and shows the
 * climb over the fence without asking for it. The routine, MapName and the step list work
 * together: the second pendant step is sent by OnAccepted's routine, and a touch cannot stand in
 * for it.
 */
#include "scenarios/boarding.h"
#include "scenarios/kestor/operation.h"
#include "scenarios/notify.h"

namespace lift {

void SimKestorOperation_US::DefineExercise() {
  DefineFirstSteps();
  Steps({"click_user_control2", "click_red_door_button", "click_door_switch",
         "click_anchor point_lift2"});
  Step({"click_down_button"}, {.delay = 7s});
  Step({"quest_click_automatic_down"}, {.delay = 2s});

  On("click_drive_safety_wire")
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 2s, .delay = 6s});
  DefineBoarding({.wireHelp = 6.5s, .firstQuestion = 6s});
  DefineCommonRows();
  DefineAscent();
  DefineGallery();
}

void SimKestorOperation_US::DefineAscent() {
  Idle<AnimateHands>("idle_arms");
  On("click_user_control1")
      .Act<AnimateHands>("pendant", "user_controls_inside", {.layer = 20, .weight = 0})
      .Play<AnimateAdditiveLift>("user_controls_to_inside", {.speed = 0.451f, .delay = 1.2s});
  // The lift rises at once here, since no camera flight comes between the button and the movement.
  On("click_up_button1")
      .Act<AnimateHands>("pendant3", "up", {.layer = 30, .weight = 0})
      .Play<AnimateAdditiveLift>("lift_up", {.speed = 0.1f});
  On("click_user_control2")
      .Act<AnimateHands>("pendant2", "user_controls_outside", {.layer = 30, .weight = 0})
      .Play<AnimateAdditiveLift>("user_controls_to_outside", {.speed = 0.3f, .delay = 0.2667s})
      .Fly("CameraInsideElevator3", 3s, "MoveToCameraInsideElevator3")
      .Help("oper_red_button", 8s)
      .Hint({"hover_red_door_button"});
}

void SimKestorOperation_US::DefineGallery() {
  On("click_door_switch")
      .Act<AnimateWorker>("intermediate_idle", "20_110_climb_fence_intermediate", {.layer = 15})
      .Fly("CameraDetachAnchor", 2s, "MoveTo");
  On("quest_click_red_door_button").Help("oper_deatch_fall", 1s).Hint({"hover_anchor point_lift"});
  On("click_anchor point_lift2")
      .Fly("CameraMiddleGallery1", 3s, "MovedToMiddle2")
      .Help("oper_send_tool", 11s)
      .Hint({"hover_down_button"});
  // Continues the flight from the first gallery camera to the second without a touch in between.
  On("MovedToMiddle2").Fly("CameraMiddleGallery2", 0s, "MoveToCameraMiddleGallery2");
  On("click_down_button")
      .Chime()
      .Act<AnimateWorker>("ClickTheButton", "auto_down", {.layer = 80, .weight = 0})
      .Play<AnimateAdditiveLift>("lift_down", {.speed = 0.05f, .delay = 4.7s})
      .Ask(5s, "quest_click_automatic_down", "click_stick_auto_descend002");
}

std::string SimKestorOperation_US::MapName(const std::string& name) {
  // Only the first touch gets a number. Later ones keep the raw name, which is no step, so
  // click_user_control2 comes from RunPendant alone, 6 s after the up button is accepted.
  if (name == "click_user_control" && !IsDone("click_user_control1")) return "click_user_control1";
  return KestorRide::MapName(name);
}

void SimKestorOperation_US::OnAccepted(const std::string& name) {
  if (name == "click_up_button1") StartRoutine(RunPendant());
}

void SimKestorOperation_US::Broadcast(const std::string& name) {
  // AnimateHands has to be listed for the pendant actions and the idle arms.
  // AnimateAdditiveGallery is left out, so a gallery clip of that type would need it added first.
  Notify<AnimateAdditiveLift, AnimateGallery, MoveCamera, ZoomOnClick, CorrectAlert, AnimateWorker,
         AnimateGuideWire, SwitchLight, AnimateCamera, InfoV, KnowledgeTest, AnimateHands>(name);
}

}  // namespace lift
