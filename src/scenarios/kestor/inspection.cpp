#include "scenarios/kestor/inspection.h"

#include "scenarios/notify.h"

namespace lift {
namespace {

constexpr Vec3 kOnGallery{0, 0, 0};
constexpr Vec3 kInBasement{0, -2.2378f, 0};
constexpr Vec3 kOutOfSight{10, 0, 0};

}  // namespace

SimKestorInspection::SimKestorInspection()
    : Scenario(
          {.testPool = "kestor_inspection_test", .questionBank = "kestor_inspection_knowledge"}) {}

void SimKestorInspection::DefineExercise() {
  DefineSteps();
  Idle<AnimateWorker>("idle");
  DefineGallery();
  DefineBasement();
  DefineCar();
  DefineAutomaticAscent();
}

void SimKestorInspection::DefineSteps() {
  Steps({"click_bottom_gallery_door"});
  Step({"click_approval_sticker"}, {.check = States::CheckCon::Critical});
  Step({"click_bolts_side", "click_bolts_bottom"}, {});
  Steps({"click_wire_guides_right", "click_guide_wire_right", "click_drive_safety_wire",
         "click_ladder1", "click_ladder2"});
  Step({"click_tension_system"}, {.error = "Inspect the tension system"});
  Step({"click_coil"}, {.error = "Inspect the wire coils"});
  Step({"click_spring_in_suspension"}, {.error = "Inspect the spring in suspension"});
  Step({"click_contra_weight"}, {.error = "Inspect the contra weight"});
  Step({"click_cable_bucket"}, {.error = "Inspect the cable bucket"});
  Steps({"click_ladder3", "click_ladder4", "click_main_switch", "click_red_handle",
         "click_up_button1", "click_black_handle", "click_down_button", "click_emergency_stop_1",
         "click_up_button2", "click_emergency_stop_2", "click_bottom_lift_area",
         "click_stick_auto_descend"});
  Step({"MovedToStick2"}, {.delay = 7s});
  Step({"quest_click_stick_auto_descend"}, {.delay = 2s});
}

void SimKestorInspection::DefineGallery() {
  On("start").Dialog("insp_start_dialog", 0s, "FirstStepClicked").Move<AnimateWorker>(kOutOfSight);
  On("FirstStepClicked").Help("insp_gallery_door").Hint({"hover_bottom_gallery_door"});
  On("click_bottom_gallery_door")
      .Chime()
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 2s})
      .Blend<AnimateLift>("door", {.time = 2s, .delay = 2s})
      .Fly("CameraApprovalSticker", 2s, "MovedToApprovalSticker")
      .Help("insp_approval_sticker", 6s)
      .Hint({"hover_approval_sticker"});
  On("click_approval_sticker")
      .Chime()
      .Blend<AnimateLift>("user_controls_to_inside", {.time = 2s, .delay = 2s})
      .Fly("CameraBoltWire", 2s, "MovedToBoltConnection")
      .Help("insp_bolt_connections", 6.5s)
      .Hint({"hover_bolts_bottom"});
  On("MovedToBoltConnection").Picture("bolts_correct", 0s, 8s, {0, -115});
  OnAny({"click_bolts_top", "click_bolts_bottom", "click_bolts_side"}).Chime();
  On("click_bolts_bottom")
      .Fly("CameraBoltWire2", 2s, "MovedToBoltConnection2")
      .Help("insp_wire_guides", 6.5s)
      .Hint({"hover_wire_guides_right"});
  OnAny({"click_wire_guides_right", "click_wire_guides_left"})
      .Chime()
      .Fly("CameraGuideWire", 2s, "MoveToGuideWire");
  On("click_wire_guides_right")
      .Move<AnimateWorker>(kOnGallery)
      .Help("insp_guide_wires", 5s)
      .Hint({"hover_guide_wire_right"});
  OnAny({"click_guide_wire_left", "click_guide_wire_right"})
      .Blend<AnimateGuideWire>("10_40_shake_guide_right", {});
  On("click_guide_wire_right")
      .Chime()
      .Act<AnimateWorker>("ShakeWire", "10_40_shake_guide_right",
                          {.layer = 10, .weight = 0, .fade = 0.5f})
      .Fly("CameraSafetyWire", 5s, "MovedToSafetyWire")
      .Help("insp_drive_wire", 10s)
      .Hint({"hover_drive_safety_wire"});
  On("MovedToSafetyWire")
      .Move<AnimateWorker>(kOutOfSight)
      .Picture("rubber_holes", 0s, 10s, {168, -80});
  On("click_drive_safety_wire").Chime().Ask(2s, "quest_click_approval_sticker");
  On("quest_click_approval_sticker").Ask(2s, "quest_click_bolts_bottom");
  On("quest_click_bolts_bottom").Ask(2s, "quest_click_drive_safety_wire");
  On("quest_click_drive_safety_wire")
      .Fly("CameraMainOverloook", 2s, "MovedToMainArea")
      .Dialog("insp_middle_dialog", 6s, "SecondStepClicked");
}

void SimKestorInspection::DefineBasement() {
  On("SecondStepClicked").Help("insp_attach_runner", 1s).Hint({"hover_ladder"});
  On("click_ladder1")
      .Chime()
      .Fly("CameraSliderTop", 2s, "MovedToLadder")
      .Help("insp_down_basement", 9s)
      .Hint({"hover_ladder"});
  On("MovedToLadder")
      .Move<AnimateWorker>(kOnGallery)
      .Act<AnimateWorker>("Attach harness", "10_90_attach_slider", {.layer = 20, .weight = 0});
  On("click_ladder2")
      .Chime()
      .BlackOut()
      .Jump("CameraSliderBasement", 1s, "MovedToBasement")
      .Act<AnimateWorker>("RemoveHarness", "10_96_detach_slider",
                          {.layer = 30, .delay = 3s, .weight = 0})
      .Help("insp_tension_system", 12s)
      .Hint({"hover_tension_system"});
  On("MovedToBasement")
      .Move<AnimateWorker>(kInBasement)
      .Fly("CameraMainBasement", 6s, "MovedToMainBasement");
  On("MovedToMainBasement").Move<AnimateWorker>(kOutOfSight);

  On("click_tension_system")
      .Chime()
      .Zoom("ZoomTensionSystem", {})
      .Help("insp_wire_coils", 10s)
      .Hint({"hover_coil"});
  On("click_coil")
      .Chime()
      .Zoom("ZoomCoil", {})
      .Help("insp_safety_spring", 10s)
      .Hint({"hover_spring_in_suspension"});
  On("click_spring_in_suspension")
      .Chime()
      .Zoom("ZoomSuspension", {})
      .Help("insp_drive_wire2", 10s)
      .Hint({"hover_contra_weight"});
  On("click_contra_weight")
      .Chime()
      .HideHelp()
      .Revise(0.5s, "revision_click_contra_weight", {{"insp_drive_wire2_rev1", "59"}});
  On("revision_click_contra_weight")
      .Zoom("ZoomContraWeight", {})
      .Help("insp_cable_bin", 10s)
      .Hint({"hover_cable_bucket"});
  On("click_cable_bucket").Chime().Zoom("ZoomBucket", {}).Ask(12s, "quest_click_tension_system");
  On("quest_click_tension_system").Ask(2s, "quest_click_spring_in_suspension");
  On("quest_click_spring_in_suspension").Ask(2s, "quest_click_contra_weight");
  On("quest_click_contra_weight").Ask(2s, "quest_click_cable_bucket");

  On("quest_click_cable_bucket").Help("insp_attach_runner2", 3s).Hint({"hover_ladder"});
  On("click_ladder3")
      .Chime()
      .Fly("CameraSliderBasement", 1s, "MovedToBasementLadder")
      .Help("insp_up_basement", 9s)
      .Hint({"hover_ladder"});
  On("MovedToBasementLadder")
      .Move<AnimateWorker>(kInBasement)
      .Act<AnimateWorker>("Attach harness2", "10_90_attach_slider2", {.layer = 40, .weight = 0});
  On("click_ladder4")
      .Chime()
      .HideHelp()
      .BlackOut()
      .Jump("CameraSliderTop", 1s, "MovedToMainLadder")
      .Act<AnimateWorker>("RemoveHarness2", "10_96_detach_slider2",
                          {.layer = 50, .delay = 3s, .weight = 0})
      .Dialog("insp_last_dialog", 11s, "ThirdStepClicked");
  On("MovedToMainLadder")
      .Move<AnimateWorker>(kOnGallery)
      .Fly("CameraMainSwitchSide", 6s, "MovedFromLadderToMain");
}

void SimKestorInspection::DefineCar() {
  On("ThirdStepClicked").Help("insp_power_supply", 0.1s).Hint({"hover_main_switch"});
  On("click_main_switch")
      .Chime()
      .Zoom("ZoomMainSwitch", {.hold = 1s})
      .Blend<AnimateGallery>("10_150_main_switch", {.time = 1s, .delay = 4s})
      .LampOn(5s)
      .Fly("CameraInsideElevator2", 11s, "MovedInsideElevator")
      .Help("insp_red_handle", 15s)
      .Hint({"hover_red_handle"});
  On("MovedInsideElevator")
      .Blend<AnimateLift>("door", {.weight = 0, .time = 2s})
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s});

  On("click_red_handle")
      .Chime()
      .Blend<AnimateLift>("safety_gripping_activate", {.time = 0.25s})
      .Fly("CameraInsideElevator", 3s, "MovedInsideElevator2")
      .Help("insp_move_up1", 7.5s)
      .Hint({"hover_up_button"});
  OnAny({"click_up_button1", "click_up_button2"})
      .Chime()
      .Blend<AnimateLift>("Lift_up_50cm", {.time = 0.5s});
  On("click_up_button1")
      .Fly("CameraInsideElevator4", 3s, "MovedInsideElevator3")
      .Help("insp_black_handle", 7.5s)
      .Hint({"hover_black_handle"});
  On("click_black_handle")
      .Chime()
      .Blend<AnimateLift>("safety_gripping_deactivate", {.time = 0.25s})
      .Fly("CameraInsideElevator3", 3s, "MovedInsideElevator4")
      .Help("insp_move_down", 7.5s)
      .Hint({"hover_down_button"});
  On("click_down_button")
      .Chime()
      .HideHelp()
      .Blend<AnimateLift>("Lift_down_50cm", {.time = 0.5s})
      .Revise(1s, "revision_down_button",
              {{"insp_move_down_rev1_1", "stomp_test"}, {.video = "TorvelStomp"}});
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

  const StateNames bothStops{"hover_emergency_stop", "hover_emergency_stop2"};
  On("quest_click_down_button").Help("insp_emergency_stop1", 2s).Hint(bothStops);
  On("click_emergency_stop_1").Chime().Help("insp_move_up2").Hint({"hover_up_button"});
  On("click_up_button2").Help("insp_emergency_stop2").Hint(bothStops);
  On("click_emergency_stop_2")
      .Chime()
      .Blend<AnimateLift>("door", {.time = 1s, .delay = 1s})
      .Ask(3s, "quest_click_emergency_stop2");
  On("quest_click_emergency_stop2")
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 1s})
      .Fly("CameraMainSwitchSide", 1s, "MovedFromInsideToOut");
}

void SimKestorInspection::DefineAutomaticAscent() {
  On("MovedFromInsideToOut").Help("insp_bottom_stop").Hint({"hover_bottom_lift_area"});
  On("click_bottom_lift_area")
      .Chime()
      .Zoom("ZoomBottom", {})
      .Act<AnimateHelper>("MoveInsideLift", "10_250_walk_into_lift",
                          {.layer = 10, .delay = 8s, .weight = 0, .fade = 0.5f})
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s, .delay = 11s})
      .Blend<AnimateLift>("door", {.weight = 0, .time = 2s, .delay = 12.5s})
      .Help("insp_automatic_ascend", 11s)
      .Hint({"hover_stick_auto_descend"});
  On("click_stick_auto_descend")
      .Chime()
      .HideHelp()
      .Blend<AnimateLift>("user_controls_to_outside", {.time = 2s})
      .Fly("CameraUpButton", 1s, "MovedToStick");
  On("MovedToStick")
      .Move<AnimateHelper>(kOutOfSight)
      .Move<AnimateWorker>(kOnGallery)
      .Act<AnimateWorker>("ClickUp", "10_270_auto_up_v2", {.layer = 60, .weight = 0})
      .Blend<AnimateGallery>("auto_up_inspection_kestor", {.time = 0.0785s, .delay = 2s})
      .Blend<AnimateLift>("auto_up", {.time = 3s, .delay = 7s, .backAfter = 3s})
      .Fly("CameraUpButton2", 8s, "MovedToStick2");
  On("MovedToStick2").Ask(3s, "quest_click_bottom_lift_area");
  On("quest_click_bottom_lift_area").Ask(2s, "quest_click_stick_auto_descend");
}

std::string SimKestorInspection::MapName(const std::string& name) {
  if (name == "click_ladder") return Numbered(name, 4);
  if (name == "click_up_button") return Numbered(name);
  if (name == "click_emergency_stop" || name == "click_emergency_stop2") {
    return Numbered("click_emergency_stop_");
  }
  return name;
}

void SimKestorInspection::Broadcast(const std::string& name) {
  Notify<AnimateLift, AnimateGallery, MoveCamera, ZoomOnClick, CorrectAlert, AnimateWorker,
         AnimateGuideWire, SwitchLight, AnimateHelper, InfoV, KnowledgeTest, RevisionBox,
         HelpImage>(name);
}

}  // namespace lift
