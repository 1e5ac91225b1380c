/*
 * Defines the Kestor inspection, from the gallery door through the basement and the car to the
 * automatic ascent. DefineSteps lists what the trainee has to do, and the other Define methods
 * attach the reactions, adding the Kestor's own rows to the roads shared with the base class.
 * Boxes, dialogs, questions and camera flights send states of their own, and these link one
 * section to the next: the dialog at the ladder starts the car, and a question starts the
 * emergency stops. Door blends carry over between sections, so a door opened in one is closed in
 * another.
 */
#include "scenarios/kestor/inspection.h"

#include "scenarios/notify.h"

namespace lift {

KestorInspection::KestorInspection(ScenarioOptions::When guidance)
    : GalleryDoorInspection({.testPool = "kestor_inspection_test",
                             .questionBank = "kestor_inspection_knowledge",
                             .helpTexts = guidance,
                             .broadcast = guidance}) {}

// StepsFromWireGuide has to come between the bolts and the stick, as steps are kept in the order
// they are appended. The two emergency stop names must be the ones that
// SimKestorInspection::MapName produces.
void KestorInspection::DefineSteps(States::CheckCon basement) {
  Steps({"click_bottom_gallery_door"});
  Step({"click_approval_sticker"}, {.check = States::CheckCon::Critical});
  Step({"click_bolts_side", "click_bolts_bottom"}, {});
  StepsFromWireGuide(basement, "click_emergency_stop_1", "click_emergency_stop_2");
  Step({"MovedToStick2"}, {.delay = 7s});
  Step({"quest_click_stick_auto_descend"}, {.delay = 2s});
}

void KestorInspection::DefineGallery(Duration bushingPictureTime) {
  DefineGalleryRoad();
  On("click_bottom_gallery_door")
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 2s})
      .Blend<AnimateLift>("door", {.time = 2s, .delay = 2s})
      .Fly("CameraApprovalSticker", 2s, "MovedToApprovalSticker")
      .Help("insp_approval_sticker", 6s)
      .Hint({"hover_approval_sticker"});
  On("click_approval_sticker")
      .Blend<AnimateLift>("user_controls_to_inside", {.time = 2s, .delay = 2s})
      .Help("insp_bolt_connections", 6.5s)
      .Hint({"hover_bolts_bottom"});
  On("MovedToBoltConnection").Picture("bolts_correct", 0s, 8s, {0, -115});
  On("click_bolts_bottom").Help("insp_wire_guides", 6.5s).Hint({"hover_wire_guides_right"});
  // Either wire guide moves the camera, but only the right one brings the next help text, in
  // keeping with the shared steps, which start from the right guide.
  OnAny({"click_wire_guides_right", "click_wire_guides_left"})
      .Fly("CameraGuideWire", 2s, "MoveToGuideWire");
  On("click_wire_guides_right").Help("insp_guide_wires", 5s).Hint({"hover_guide_wire_right"});
  On("MovedToSafetyWire").Picture("rubber_holes", 0s, bushingPictureTime, {168, -80});
}

void KestorInspection::DefineEmergencyStops() {
  // Hints at both buttons because either may be used: MapName counts them together.
  const StateNames bothStops{"hover_emergency_stop", "hover_emergency_stop2"};
  On("quest_click_down_button").Help("insp_emergency_stop1", 2s).Hint(bothStops);
  On("click_emergency_stop_1").Help("insp_move_up2").Hint({"hover_up_button"});
  On("click_up_button2").Help("insp_emergency_stop2").Hint(bothStops);
  // Opens the car door before asking; the gallery door follows on the question's state. Both were
  // closed when the camera entered the car, and they stay open until "click_bottom_lift_area".
  On("click_emergency_stop_2")
      .Blend<AnimateLift>("door", {.time = 1s, .delay = 1s})
      .Ask(3s, "quest_click_emergency_stop2");
  On("quest_click_emergency_stop2").Blend<AnimateGallery>("10_260_gallery_door", {.time = 1s});
}

void KestorInspection::DefineAutomaticAscent() {
  DefineSendingRoad(8s, 3s);
  // A weight of 0 takes back the earlier blend and so closes the door. The gallery door moves from
  // 11 s to 13 s, the car door from 12.5 s to 14.5 s.
  On("click_bottom_lift_area")
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s, .delay = 11s})
      .Blend<AnimateLift>("door", {.weight = 0, .time = 2s, .delay = 12.5s})
      .Help("insp_automatic_ascend", 11s)
      .Hint({"hover_stick_auto_descend"});
  On("click_stick_auto_descend").Blend<AnimateLift>("user_controls_to_outside", {.time = 2s});
  On("MovedToStick")
      .Move<AnimateHelper>(kOutOfSight)
      .Blend<AnimateGallery>("auto_up_inspection_kestor", {.time = 0.0785s, .delay = 2s})
      .Blend<AnimateLift>("auto_up", {.time = 3s, .delay = 7s, .backAfter = 3s});
}

// Expects the raw names of the two buttons, before counting. "click_emergency_stop2" is the second
// button, whereas "click_emergency_stop_2" is the second press; the underscore keeps them apart.
bool KestorInspection::IsEmergencyStop(const std::string& name) {
  return name == "click_emergency_stop" || name == "click_emergency_stop2";
}

void KestorInspection::Broadcast(const std::string& name) {
  Notify<AnimateLift, AnimateGallery, MoveCamera, ZoomOnClick, CorrectAlert, AnimateWorker,
         AnimateGuideWire, SwitchLight, AnimateHelper, InfoV, KnowledgeTest, RevisionBox,
         HelpImage>(name);
}

void SimKestorInspection::DefineExercise() {
  DefineSteps(States::CheckCon::NotCritical);
  DefineGallery(10s);
  OnAny({"click_guide_wire_left", "click_guide_wire_right"})
      .Blend<AnimateGuideWire>("10_40_shake_guide_right", {});
  DefineBasement();
  DefineCar();
  DefineEmergencyStops();
  // Adds to the cue in DefineEmergencyStops that opens the gallery door on the same state. The
  // flight leads to the help for the bottom stop, and touching that starts DefineAutomaticAscent's
  // part.
  On("quest_click_emergency_stop2").Fly("CameraMainSwitchSide", 1s, "MovedFromInsideToOut");
  On("MovedFromInsideToOut").Help("insp_bottom_stop").Hint({"hover_bottom_lift_area"});
  DefineAutomaticAscent();
}

void SimKestorInspection::DefineBasement() {
  // Passing the box's closing state makes the zoom on the counterweight wait until the trainee is
  // done with the box. With "click_contra_weight" the two would compete.
  DefineBasementRoad(10s, "revision_click_contra_weight");
  On("click_contra_weight")
      .HideHelp()
      .Revise(0.5s, "revision_click_contra_weight", {{"insp_drive_wire2_rev1", "59"}});
  On("quest_click_cable_bucket").Help("insp_attach_runner2", 3s).Hint({"hover_ladder"});
  // The ladder is numbered by Inspection::MapName, so this is its fourth touch. "ThirdStepClicked"
  // hands over to DefineCar.
  On("click_ladder4").Dialog("insp_last_dialog", 11s, "ThirdStepClicked");
}

void SimKestorInspection::DefineCar() {
  On("ThirdStepClicked").Help("insp_power_supply", 0.1s).Hint({"hover_main_switch"});
  // The switch clip runs from 4 s to 5 s, so the lamp comes on just as the switch has moved.
  On("click_main_switch")
      .Zoom("ZoomMainSwitch", {.hold = 1s})
      .Blend<AnimateGallery>("10_150_main_switch", {.time = 1s, .delay = 4s})
      .LampOn(5s)
      .Fly("CameraInsideElevator2", 11s, "MovedInsideElevator")
      .Help("insp_red_handle", 15s)
      .Hint({"hover_red_handle"});
  // Closes both doors, which have stood open since the gallery door was clicked and the camera was
  // outside.
  On("MovedInsideElevator")
      .Blend<AnimateLift>("door", {.weight = 0, .time = 2s})
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s});

  On("click_red_handle")
      .Blend<AnimateLift>("safety_gripping_activate", {.time = 0.25s})
      .Fly("CameraInsideElevator", 3s, "MovedInsideElevator2")
      .Help("insp_move_up1", 7.5s)
      .Hint({"hover_up_button"});
  OnAny({"click_up_button1", "click_up_button2"})
      .Blend<AnimateLift>("Lift_up_50cm", {.time = 0.5s});
  On("click_up_button1")
      .Fly("CameraInsideElevator4", 3s, "MovedInsideElevator3")
      .Help("insp_black_handle", 7.5s)
      .Hint({"hover_black_handle"});
  On("click_black_handle")
      .Blend<AnimateLift>("safety_gripping_deactivate", {.time = 0.25s})
      .Fly("CameraInsideElevator3", 3s, "MovedInsideElevator4")
      .Help("insp_move_down", 7.5s)
      .Hint({"hover_down_button"});
  // The down button starts a chain: first box, "revision_down_button", second box,
  // "revision_click_down_button", question, "quest_click_down_button". The last state opens the
  // emergency stop part, so a break anywhere in the chain stops the inspection here.
  On("click_down_button")
      .HideHelp()
      .Blend<AnimateLift>("Lift_down_50cm", {.time = 0.5s})
      .Revise(1s, "revision_down_button",
              {{"insp_move_down_rev1_1", "stomp_test"}, {.video = "TorvelStomp"}});
  // Eight pages: six texts with a picture and two videos, placed right after the text they belong
  // to.
  On("revision_down_button")
      .Revise(2s, "revision_click_down_button",
              {{"insp_move_down_rev2_1", "65"},
               {"insp_move_down_rev2_2", "65_2"},
               {"insp_move_down_rev2_3", "65_3"},
               {"insp_move_down_rev2_4", "65_4"},
               {"insp_move_down_rev2_5", "lateral_test"},
               {.video = "TorvelLateralOverspeed"},
               {"insp_move_down_rev2_6", "spring_pull_test"},
               {.video = "TorvelSpringPull"}});
  On("revision_click_down_button").Ask(4s, "quest_click_down_button", "click_down_button");
}

// Both buttons share one counter. Pressing "click_emergency_stop2" and then "click_emergency_stop"
// gives "click_emergency_stop_1" and "click_emergency_stop_2", so the steps hold whichever button
// is used.
std::string SimKestorInspection::MapName(const std::string& name) {
  return IsEmergencyStop(name) ? Numbered("click_emergency_stop_") : Inspection::MapName(name);
}

}  // namespace lift
