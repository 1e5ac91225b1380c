/*
 * Fills in the two parts of the Kestor breakdown that depend on the car: securing it before the
 * climb and riding on afterwards. The base variant unlocks the door with the triangle key and
 * turns it back before the ride, while the US variant uses the red door button and animates the
 * trainee's hands on the pendant. Both securing parts end with a hint at the door switch, where
 * the shared climb takes over, and both rides start from its last step, "AttachRight9". MapName,
 * OnAccepted and Broadcast adapt naming, ladder and receivers to match.
 */
#include "scenarios/kestor/break_down.h"

#include "scenarios/notify.h"

namespace lift {

void SimKestorBreakDown::DefineSecuring() {
  Steps({"click_manual_decent", "click_emergency_stop1", "click_triangle_key1"});
  On("click_manual_decent")
      .Chime()
      .Play<AnimateAdditiveLift2>("manual_descend2", {.speed = 0.15f, .delay = 2.6s})
      .Zoom("ZoomLookUpDescent", {.hold = 0.5s, .zoomTime = 210})
      .Fly("CameraEmergencyStop", 8s, "MoveToCameraMainLift")
      .Help("break_emergency_stop", 10.5s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop1")
      .Chime()
      .Play<AnimateAdditiveLift2>("emergency_stop", {.speed = 0.8f})
      .Fly("CameraMainLift", 2s, "MoveToCameraMainLift2")
      .Help("break_pin", 7s)
      .Hint({"hover_triangle_key"});
  On("click_triangle_key1")
      .Chime()
      .Play<AnimateAdditiveLift2>("triangle_key_down", {.speed = 1})
      .Help("break_red_button")
      .Hint({"hover_door_switch"});
}

// The key and the emergency stop are undone in the reverse of the order in which DefineSecuring
// used them: stop then key before the climb, key then stop after it.
void SimKestorBreakDown::DefineRide() {
  Steps({"click_triangle_key2", "click_emergency_stop2", "click_user_control", "click_up_button1",
         "click_red_door_button"});
  On("AttachRight9")
      .Fly("CameraMainLift", 4s, "MoveToCameraMainLift3")
      .Help("break_triangle_key", 10s)
      .Hint({"hover_triangle_key"});
  On("click_triangle_key2")
      .Chime()
      .Play<AnimateAdditiveLift2>("triangle_key_up", {.speed = 1})
      .Fly("CameraEmergencyStop2", 2s, "MoveToCameraMainLift5")
      .Help("break_emergency_stop2", 3s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop2")
      .Chime()
      .Play<AnimateAdditiveLift2>("emergency_stop", {.speed = 0.5f, .enabled = 1})
      .Help("break_lift_up", 2s)
      .Hint({"hover_up_button", "hover_user_control"});
  // Sets no help of its own, because the cue before it already hints at both the user control and
  // the up button.
  On("click_user_control")
      .Chime()
      .Play<AnimateAdditiveLift2>("user_controls_to_inside", {.speed = 0.5f});
  On("click_up_button1")
      .Chime()
      .Play<AnimateAdditiveLift2>("breakdown_up", {.speed = 0.5f})
      .Fly("CameraMainLiftTop", 2s, "MoveToCameraMainLift4")
      .Help("break_green_button", 5s)
      .Hint({"hover_red_door_button"});
  // Leads to "click_door_switch2", the closing step that DefineExercise appends after this method.
  On("click_red_door_button").Help("break_open_both_doors", 2s).Hint({"hover_door_switch"});
}

// The key is used twice, as "click_triangle_key1" before the climb and "click_triangle_key2" after
// it. The red door button has one step in this variant and keeps its plain name.
std::string SimKestorBreakDown::MapName(const std::string& name) {
  return name == "click_triangle_key" ? Numbered(name) : KestorBreakDown::MapName(name);
}

// The ladder can be touched from the first opening of the door until the last hook is off. The
// names compared here already carry their count, hence "click_door_switch1".
void SimKestorBreakDown::OnAccepted(const std::string& name) {
  KestorBreakDown::OnAccepted(name);
  if (name == "FirstStepDone" || name == "AttachRight9") SetLadderTouchable(false);
  if (name == "click_door_switch1") SetLadderTouchable(true);
}

// RevisionBox is in this list for the box that the base variant opens at "AttachRight3"; the US
// list has AnimateHands instead, for the pendant.
void SimKestorBreakDown::Broadcast(const std::string& name) {
  Notify<AnimateAdditiveLift2, AnimateSwingGate, MoveCamera, ClickIcon, ZoomOnClick, CorrectAlert,
         AnimateWorker, AnimateGuideWire, SwitchLight, AnimateCamera, InfoV, RevisionBox>(name);
}

void SimKestorBreakDown_US::DefineSecuring() {
  Steps({"click_manual_decent", "click_emergency_stop1", "click_red_door_button1"});
  On("click_manual_decent")
      .Chime()
      .Play<AnimateAdditiveLift2>("manual_descend2", {.speed = 0.15f})
      .Zoom("ZoomLookUpDescent", {.hold = 0.5s})
      .Fly("CameraEmergencyStop", 5s, "MoveToCameraMainLift")
      .Help("break_emergency_stop", 8s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop1")
      .Chime()
      .Play<AnimateAdditiveLift2>("emergency_stop", {.speed = 0.8f})
      .Fly("CameraMainLift", 2s, "MoveToCameraMainLift")
      .Help("break_pin", 5s)
      .Hint({"hover_red_door_button"});
  On("click_red_door_button1").Help("break_red_button").Hint({"hover_door_switch"});
}

// "click_user_control2" is not a count made by MapName, which leaves "click_user_control" as it
// is. It is a state of its own, which RunPendant can send.
void SimKestorBreakDown_US::DefineRide() {
  Steps({"click_emergency_stop2", "click_user_control", "click_up_button1", "click_user_control2",
         "click_red_door_button2"});
  Idle<AnimateHands>("idle_arms");
  On("AttachRight9")
      .Fly("CameraEmergencyStop2", 3.5s, "MoveToCameraMainLift3")
      .Help("break_emergency_stop2", 10s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop2")
      .Chime()
      .Play<AnimateAdditiveLift2>("emergency_stop", {.speed = 0.5f, .enabled = 1})
      .Fly("CameraPendant", 2s, "MoveToCameraMainLift4")
      .Help("break_lift_up", 2s)
      .Hint({"hover_up_button", "hover_user_control"});
  // The hands and the pendant are separate models with separate clips, so the two cues must be
  // tuned together. Here the pendant's clip is held back by 1.2 s.
  On("click_user_control")
      .Chime()
      .Act<AnimateHands>("pendant", "user_controls_inside", {.layer = 20, .weight = 0})
      .Play<AnimateAdditiveLift2>("user_controls_to_inside", {.speed = 0.451f, .delay = 1.2s});
  // With `help` set, RunPendant sends "click_user_control2" after 6 s, so the pendant goes back
  // outside about 3 s before this help text is due at 9 s.
  On("click_up_button1")
      .Chime()
      .Act<AnimateHands>("pendant3", "up", {.layer = 30, .weight = 0})
      .Play<AnimateAdditiveLift2>("breakdown_up", {.speed = 0.15f})
      .Help("break_green_button", 9s)
      .Hint({"hover_user_control", "hover_red_door_button"});
  On("click_user_control2")
      .Chime()
      .Act<AnimateHands>("pendant2", "user_controls_outside", {.layer = 30, .weight = 0})
      .Play<AnimateAdditiveLift2>("user_controls_to_outside", {.speed = 0.3f, .delay = 0.2667s})
      .Fly("CameraMainLiftTop", 6s, "MoveToCameraMainLift5");
  On("click_red_door_button2").Help("break_open_both_doors", 2s).Hint({"hover_door_switch"});
}

// Here the red door button is the one used twice: "click_red_door_button1" unlocks the door before
// the climb, "click_red_door_button2" after the ride.
std::string SimKestorBreakDown_US::MapName(const std::string& name) {
  return name == "click_red_door_button" ? Numbered(name) : KestorBreakDown::MapName(name);
}

// The ladder is switched off as a whole, not just made untouchable. It goes one step later than
// the base variant blocks it, at the emergency stop after "AttachRight9".
void SimKestorBreakDown_US::OnAccepted(const std::string& name) {
  KestorBreakDown::OnAccepted(name);
  if (name == "click_door_switch1") SetLadderActive(true);
  if (name == "click_emergency_stop2") SetLadderActive(false);
  // Must test the counted name. A further press of the up button would arrive as
  // "click_up_button2" and start no second routine.
  if (name == "click_up_button1" && help) StartRoutine(RunPendant());
}

void SimKestorBreakDown_US::Broadcast(const std::string& name) {
  Notify<AnimateAdditiveLift2, AnimateSwingGate, MoveCamera, ClickIcon, ZoomOnClick, CorrectAlert,
         AnimateWorker, AnimateGuideWire, SwitchLight, AnimateCamera, InfoV, KnowledgeTest,
         AnimateHands>(name);
}

}  // namespace lift
