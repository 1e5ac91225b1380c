/*
 * Lays out a guided inspection as a chain of named cues. A row begun with On waits for its cue and
 * then starts clips, camera flights, zooms, help texts or questions, and several of these carry
 * the name of a later cue. DefineSteps lists the expected touches, and the section methods hang
 * their rows on those step names. MapName turns the name of a touched object into a step name, and
 * Broadcast hands names to the components that act on them. The links are plain strings, so a cue
 * has to be spelled alike where it is sent and where it is awaited.
 */
#include "scenarios/vorn/inspection.h"

#include "scenarios/notify.h"

namespace lift {

// Designated initializers have to stand in the order in which the options are declared, so a new
// option goes where that order puts it.
SimVORNInspection::SimVORNInspection()
    : Inspection({.testPool = "vorn_inspection_test",
                  .questionBank = "vorn_inspection_knowledge",
                  .helpTexts = ScenarioOptions::When::Always,
                  .broadcast = ScenarioOptions::When::Always,
                  .criticalEnd = true,
                  .entryLog = "Clicked: ",
                  .nameLog = "Registered: "}) {}

// The sections hand over by cue: SecondStepClicked leads from the gallery to the basement,
// ThirdStepClicked from there to the car, click_emergency_stop3 on to the frames, and
// MovedCameraMainHelperEnter to automatic operation.
void SimVORNInspection::DefineExercise() {
  DefineSteps();
  Idle<AnimateAdditiveGallery>("idle");
  Idle<AnimateWorker>("idle");
  DefineGallery();
  DefineBasement();
  DefineCar();
  DefineFrames();
  DefineAutomaticOperation();
  // Comes last so that it gets the lift's highest layer.
  On("click_bottom_frame").Blend<AnimateLift>("yellow_fabric", {.time = 1s, .delay = 3s});
}

// The number in a step name tells steps apart but gives no order: click_emergency_stop3 is listed
// well before click_emergency_stop2. The position in these lists should agree with the order in
// which the sections' rows lead from touch to touch.
void SimVORNInspection::DefineSteps() {
  TouchSteps({"click_approval_sticker"});
  Step({"click_bolts_side", "click_bolts_bottom"}, {});
  TouchSteps({"click_engine_window", "click_wire_guides_left", "click_guide_wire_left",
              "click_drive_safety_wire"});
  BasementSteps(States::CheckCon::NotCritical);
  TouchSteps({"click_main_switch", "click_red_handle", "click_up_button1", "click_black_handle",
              "click_down_button", "click_emergency_stop1", "click_reset1", "click_up_button2",
              "click_emergency_stop3", "click_bottom_frame", "click_top_frame", "click_reset_auto1",
              "click_auto_up", "click_emergency_stop2", "click_reset_auto2", "click_auto_down"});
  // The last step is an answer and not a touch: its name is the cue that the click_auto_down row
  // gives to Ask.
  Step({"quest_click_stick_auto_descend"}, {.delay = 2s});
  OnAny({"click_bolts_top", "click_bolts_bottom", "click_bolts_side", "click_wire_guides_right"})
      .Chime();
}

// With click_coil and 12s, the question comes 12 seconds after the touch, and the returned Cue
// belongs to quest_click_coil. Whatever should happen at the touch itself, such as ZoomCoil,
// therefore needs its own On(step) row.
Cue SimVORNInspection::AfterAsking(const std::string& step, Duration delay) {
  On(step).Ask(delay, "quest_" + step);
  return On("quest_" + step);
}

void SimVORNInspection::DefineGallery() {
  On("start")
      .Dialog("vorn_insp_start_dialog", 0s, "FirstStepClicked")
      .Move<AnimateWorker>(kOutOfSight);
  On("FirstStepClicked")
      .Blend<AnimateLift>("door", {.time = 2s})
      .Help("vorn_insp_approval_sticker", 0s, 123)
      .Hint({"hover_approval_sticker"});
  On("click_approval_sticker").Zoom("ZoomInspect", {});
  AfterAsking("click_approval_sticker", 10s)
      .Fly("CameraBoltWire", 2s, "MovedToBoltConnection")
      .Help("vorn_insp_bolt_connections", 6s)
      .Hint({"hover_bolts_bottom"});
  // This cue is the name given to the flight just above, so the picture is tied to the camera's
  // move and not to a delay counted from the answer.
  On("MovedToBoltConnection").Picture("bolts_correct", 0s, 8s, {0, -120});
  AfterAsking("click_bolts_bottom", 2s)
      .Fly("CameraEngine", 2s, "MovedCameraEngine")
      .Help("vorn_insp_engine_windows", 6s)
      .Hint({"hover_engine_window"});
  // No question is asked here, so the touch itself leads on. The delays count from the touch: the
  // flight has 5 seconds and the help text 8, which leaves the zoom its time first.
  On("click_engine_window")
      .Zoom("ZoomEngineWindow", {})
      .Fly("CameraBoltWire2", 5s, "MovedToCameraBoltWire2")
      .Help("vorn_insp_wire_guides", 8s)
      .Hint({"hover_wire_guides_left"});
  // The worker was put out of sight at the start and has to be back on the gallery before the next
  // touch, when ShakeWire plays on it.
  On("click_wire_guides_left").Move<AnimateWorker>(kOnGallery);
  AfterAsking("click_wire_guides_left", 2s)
      .Fly("CameraGuideWire", 2s, "MoveToGuideWire")
      .Help("vorn_insp_guide_wires", 6s)
      .Hint({"hover_guide_wire_left"});
  On("click_guide_wire_left")
      .Act<AnimateWorker>("ShakeWire", "100_40_shake_guide_left",
                          {.layer = 10, .weight = 0, .fade = 0.5f});
  AfterAsking("click_guide_wire_left", 4s)
      .Fly("CameraSafetyWire", 2s, "MovedToSafetyWire")
      .Help("vorn_insp_drive_wire", 7s)
      .Hint({"hover_drive_safety_wire"});
  AfterAsking("click_drive_safety_wire", 2s)
      .Fly("CameraMainOverloook2", 2s, "MovedToMainArea")
      .Dialog("vorn_insp_middle_dialog", 6s, "SecondStepClicked");
}

void SimVORNInspection::DefineBasement() {
  DefineLadder("100_90_attach_slide", "100_145_detach_slider");
  // The ladder touches come in pairs, 1 and 2 on the way down, 3 and 4 on the way up. The hint is
  // the same each time, and only the number in the step name keeps the rows apart.
  On("SecondStepClicked").Help("vorn_insp_attach_runner", 2s).Hint({"hover_ladder"});
  On("click_ladder1").Help("vorn_insp_down_basement", 11s).Hint({"hover_ladder"});
  On("click_ladder2").Help("vorn_insp_tension_system", 12.5s).Hint({"hover_tension_system"});

  On("click_tension_system").Zoom("ZoomTensionSystem", {.hold = 3s});
  AfterAsking("click_tension_system", 12s).Help("vorn_insp_wire_coils", 2s).Hint({"hover_coil"});
  On("click_coil").Zoom("ZoomCoil", {});
  AfterAsking("click_coil", 12s)
      .Help("vorn_insp_safety_spring", 2s)
      .Hint({"hover_spring_in_suspension"});
  On("click_spring_in_suspension").Zoom("ZoomSuspension", {});
  AfterAsking("click_spring_in_suspension", 12s)
      .Help("vorn_insp_drive_wire2", 2s)
      .Hint({"hover_contra_weight"});
  On("click_contra_weight").Zoom("ZoomContraWeight", {});
  AfterAsking("click_contra_weight", 12s)
      .Help("vorn_insp_cable_bin", 2s)
      .Hint({"hover_cable_bucket"});
  On("click_cable_bucket").Zoom("ZoomBucket", {.hold = 3s});
  // Two windows stand between this touch and the ladder: the question 16 seconds after the touch,
  // then the revision box 1 second after the answer. The ladder's help therefore waits for the
  // rev_ cue and not for the quest_ cue.
  AfterAsking("click_cable_bucket", 16s)
      .Revise(1s, "rev_click_cable_bucket",
              {{"vorn_insp_cable_bin_zk", "vorn_insp_cable_bin"},
               {"vorn_insp_cable_bin_new_zk", "page30"}});

  On("rev_click_cable_bucket").Help("vorn_insp_attach_runner", 2s).Hint({"hover_ladder"});
  On("click_ladder3").Help("vorn_insp_up_basement", 9s).Hint({"hover_ladder"});
  On("click_ladder4").Dialog("vorn_insp_last_dialog", 11s, "ThirdStepClicked");
}

void SimVORNInspection::DefineCar() {
  On("ThirdStepClicked").Help("vorn_insp_power_supply", 2s).Hint({"hover_main_switch"});
  On("click_main_switch")
      .Play<AnimateAdditiveGallery>("100_150_main_switch", {.speed = 0.3f, .delay = 1s})
      .Fly("CameraInsideElevator", 2s, "MovedInsideElevator")
      .Help("vorn_insp_red_handle", 5s)
      .Hint({"hover_red_handle"});
  On("MovedInsideElevator").Blend<AnimateLift>("100_250_trap_key_to_lift", {.time = 2s});

  // ActiveWindows::ReadyForClick needs an open help window, so with the help hidden, touches stay
  // out of the scene while the handle moves and the revision box has its turn. The row on
  // rev_click_red_handle brings the help back.
  On("click_red_handle")
      .HideHelp()
      .Blend<AnimateLift>("pull_red_handle", {.time = 0.5s, .backAfter = 0s})
      .Revise(3s, "rev_click_red_handle", {{"vorn_insp_red_handle_zk", "vorn_insp_red_black3"}});
  On("rev_click_red_handle")
      .Fly("CameraInsideElevatorBox", 2s, "MovedCameraInsideElevatorBox")
      .Help("vorn_insp_move_up1", 7s, 116)
      .Hint({"hover_up_button"});
  On("click_up_button1")
      .Blend<AnimateLift>("fall_arrest_test_up", {.time = 0.5s})
      .Fly("CameraInsideElevator2", 2s, "MovedInsideElevator2")
      .Help("vorn_insp_black_handle", 7s)
      .Hint({"hover_black_handle"});
  On("click_black_handle")
      .HideHelp()
      .Blend<AnimateLift>("pull_black_handle", {.time = 0.5s, .backAfter = 0s})
      .Revise(3s, "rev_click_black_handle",
              {{"vorn_insp_black_handle_zk", "vorn_insp_red_black2"},
               {"vorn_video_text1", "stomp_test"},
               {.video = "TorvelStomp"}});
  On("rev_click_black_handle")
      .Fly("CameraInsideElevatorBox2", 2s, "MovedCameraInsideElevatorBox2")
      .Help("vorn_insp_move_down", 7s)
      .Hint({"hover_down_button"});
  On("click_down_button").Blend<AnimateLift>("fall_arrest_test_down", {.time = 0.5s});

  AfterAsking("click_down_button", 4s)
      .Help("vorn_insp_emergency_stop1")
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop1")
      .Blend<AnimateLift>("100_190_emergency_stop", {.time = 0.5s})
      .Help("vorn_insp_reset2")
      .Hint({"hover_reset"});
  // This reset is made with the emergency stop pressed, so the lamp that it lights is red.
  On("click_reset1")
      .Blend<AnimateLift>("100_200_reset_button", {.time = 0.5s, .backAfter = 0s})
      .LampOn(5s)
      .Help("vorn_insp_move_up2")
      .Hint({"hover_up_button"});
  On("click_up_button2")
      .Blend<AnimateLift>("100_170_up_button", {.time = 0.5s, .backAfter = 3s})
      .Help("vorn_insp_emergency_stop2")
      .Hint({"hover_emergency_stop"});
  // This is the second touch of the button that gave click_emergency_stop1. It shows no help of
  // its own, as the question asked in DefineFrames leads on from it.
  On("click_emergency_stop3")
      .Blend<AnimateLift>("100_190_emergency_stop", {.weight = 0, .time = 0.5s});
}

void SimVORNInspection::DefineFrames() {
  AfterAsking("click_emergency_stop3", 3s)
      .Fly("CameraSideLift", 2s, "MovedFromInsideToOut1")
      .Help("vorn_insp_bottom_stop", 7s)
      .Hint({"hover_bottom_frame"});
  On("click_bottom_frame")
      .Zoom("ZoomBottom", {})
      .Fly("CameraSideLift2", 5s, "MovedFromInsideToOut")
      .Help("vorn_insp_top_area", 11s)
      .Hint({"hover_top_frame"});
  // The flight before this one is named MovedFromInsideToOut1. With the same name for both, the
  // trap key would already close on leaving the car, before the bottom frame is touched.
  On("MovedFromInsideToOut").Blend<AnimateLift>("close_trap_key", {.time = 1s});
  On("click_top_frame").Zoom("ZoomTop", {});
  AfterAsking("click_top_frame", 12s)
      .Fly("CameraMainHelperEnter", 2s, "MovedCameraMainHelperEnter");
}

void SimVORNInspection::DefineAutomaticOperation() {
  // All delays count from the same cue, so they overlap on purpose of timing: the helper starts
  // walking at once, the gallery opens at 4.8 seconds, the key follows at 8.13 and the camera at
  // 9. Moving one means checking the others.
  On("MovedCameraMainHelperEnter")
      .Act<AnimateHelper>("MovedCameraMainHelperEnter", "100_250_walk_into_lift",
                          {.layer = 10, .weight = 0, .fade = 0.5f})
      .Play<AnimateAdditiveGallery>("open_close", {.speed = 0.2273f, .delay = 4.8s})
      .Blend<AnimateLift>("door_trap_key", {.time = 1s, .delay = 8.13s})
      .Fly("CameraMainAutoUp", 9s, "MovedCameraMainAutoUp");
  On("MovedCameraMainAutoUp").Help("vorn_insp_reset_autoup", 2s).Hint({"hover_reset_auto"});
  // The first argument of Act is a call name and the second the clip. ActorPlayer starts the first
  // entry with a matching call name, so the worker's call names have to differ, as
  // click_reset_auto and click_reset_auto2 do.
  On("click_reset_auto1")
      .HideHelp()
      .Act<AnimateWorker>("click_reset_auto", "100_260_reset_auto", {.layer = 55, .weight = 0})
      .Revise(3s, "rev_click_reset_auto1",
              {{"vorn_insp_reset_autoup_zk", "vorn_comp_automatic_op"}});
  On("rev_click_reset_auto1")
      .Blend<AnimateLift>("100_260_reset_auto", {.time = 1s, .delay = 1.067s})
      .Help("vorn_insp_click_auto_up", 2s)
      .Hint({"hover_auto_up"});
  On("click_auto_up")
      .Act<AnimateWorker>("ClickUp", "100_270_auto_up", {.layer = 60, .weight = 0})
      .Blend<AnimateLift>("100_270_auto_up", {.time = 1s, .delay = 1.3s})
      .Help("vorn_insp_emergenct_stop3", 2s)
      .Hint({"hover_emergency_stop2"});
  On("click_emergency_stop2")
      .Act<AnimateWorker>("click_emergency_stop20", "100_290_emergency_stop_reset2",
                          {.layer = 70, .weight = 0})
      .Blend<AnimateLift>("100_290_emergency_stop_reset2", {.time = 1s, .delay = 1.6s})
      .Help("vorn_insp_reset_auto2", 2s)
      .Hint({"hover_reset_auto"});
  On("click_reset_auto2")
      .Act<AnimateWorker>("click_reset_auto2", "100_295_reset_auto", {.layer = 75, .weight = 0})
      .Help("vorn_insp_click_auto_down", 2s)
      .Hint({"hover_auto_down"});
  // Ask is called directly because the cue does not follow the pattern of AfterAsking, which would
  // build quest_click_auto_down and miss the name listed as the last step.
  On("click_auto_down")
      .Act<AnimateWorker>("100_300_auto_down", "100_300_auto_down", {.layer = 80, .weight = 0})
      .Blend<AnimateLift>("100_300_auto_down", {.time = 1s, .delay = 1.166s})
      .Ask(2s, "quest_click_stick_auto_descend");
}

std::string SimVORNInspection::MapName(const std::string& name) {
  // The first touch gives click_emergency_stop1 and, once that step is done, later ones give
  // click_emergency_stop3. Counting up would give 2, but that number belongs to the separate
  // object click_emergency_stop2, whose name goes on to the base class below.
  if (name == "click_emergency_stop") return name + (IsDone("click_emergency_stop1") ? "3" : "1");
  if (name == "click_reset" || name == "click_reset_auto") return Numbered(name);
  return Inspection::MapName(name);
}

// The animators that the rows name, for lift, gallery, worker and helper, are all in this list. A
// row for a further component needs that component here too.
void SimVORNInspection::Broadcast(const std::string& name) {
  Notify<AnimateLift, AnimateAdditiveGallery, MoveCamera, HelpImage, ZoomOnClick, CorrectAlert,
         AnimateWorker, SwitchLight, AnimateHelper, InfoV, KnowledgeTest, RevisionBox>(name);
}

}  // namespace lift
