/*
 * Holds the steps and cues that the inspection courses share, cut into stretches that a course
 * puts together. Inspection has the ladder and the basement, and GalleryDoorInspection adds the
 * way along the gallery, through the basement and up to sending the lift off. The stretches are
 * joined by state names alone: the gallery road ends with a dialog that sends SecondStepClicked,
 * and the basement road waits for it. Step lists and cues are defined apart, so a renamed step
 * must be changed in both.
 */
#include "scenarios/inspection.h"

#include "scenarios/notify.h"

namespace lift {

// Names passed here already get their chime, so a cue elsewhere should not add another.
void Inspection::TouchSteps(const StateNames& names) {
  Steps(names);
  OnAny(names).Chime();
}

// The two ladder clicks down and the two up frame the five inspections. The check and an error
// text go to the inspections, not to the ladder.
void Inspection::BasementSteps(States::CheckCon check) {
  const auto inspect = [check](const std::string& name, const std::string& error) {
    Step({name}, {.check = check, .error = error});
    On(name).Chime();
  };
  TouchSteps({"click_ladder1", "click_ladder2"});
  inspect("click_tension_system", "Inspect the tension system");
  inspect("click_coil", "Inspect the wire coils");
  inspect("click_spring_in_suspension", "Inspect the spring in suspension");
  inspect("click_contra_weight", "Inspect the contra weight");
  inspect("click_cable_bucket", "Inspect the cable bucket");
  TouchSteps({"click_ladder3", "click_ladder4"});
}

// The way up uses the same clip names with a "2" at the end: "10_90_attach_slider" becomes
// "10_90_attach_slider2".
void Inspection::DefineLadder(const std::string& attachClip, const std::string& detachClip) {
  On("click_ladder1").Fly("CameraSliderTop", 2s, "MovedToLadder");
  // Waits for the camera's arrival rather than the click, so the clip does not start while the
  // camera is still flying.
  On("MovedToLadder").Act<AnimateWorker>("Attach harness", attachClip, {.layer = 20, .weight = 0});
  // The screen goes dark at once and the camera jumps after 1 s, so the cut to the basement is
  // hidden. The harness comes off at 3 s.
  On("click_ladder2")
      .BlackOut()
      .Jump("CameraSliderBasement", 1s, "MovedToBasement")
      .Act<AnimateWorker>("RemoveHarness", detachClip, {.layer = 30, .delay = 3s, .weight = 0});
  // The worker is placed when the camera arrives, and the camera moves on after 6 s. That leaves 3
  // s for the detach clip, which starts at 3 s after the click, plus the second of the jump.
  On("MovedToBasement")
      .Move<AnimateWorker>(kInBasement)
      .Fly("CameraMainBasement", 6s, "MovedToMainBasement");
  // The worker is put away once the camera has left him, so he is not seen to vanish.
  On("MovedToMainBasement").Move<AnimateWorker>(kOutOfSight);

  On("click_ladder3").Fly("CameraSliderBasement", 1s, "MovedToBasementLadder");
  On("MovedToBasementLadder")
      .Move<AnimateWorker>(kInBasement)
      .Act<AnimateWorker>("Attach harness2", attachClip + "2", {.layer = 40, .weight = 0});
  // Mirrors the way down. The help is hidden because the next text belongs to the gallery above.
  On("click_ladder4")
      .HideHelp()
      .BlackOut()
      .Jump("CameraSliderTop", 1s, "MovedToMainLadder")
      .Act<AnimateWorker>("RemoveHarness2", detachClip + "2",
                          {.layer = 50, .delay = 3s, .weight = 0});
  On("MovedToMainLadder")
      .Move<AnimateWorker>(kOnGallery)
      .Fly("CameraMainSwitchSide", 6s, "MovedFromLadderToMain");
}

// One ladder and one up button serve several steps with numbered names, such as click_ladder1 to
// click_ladder4, so a plain click has to get its number first.
std::string Inspection::MapName(const std::string& name) {
  if (name == "click_ladder") return Numbered(name, 4);
  if (name == "click_up_button") return Numbered(name);
  return name;
}

// The stop button's two names come from the caller and must match its cues. The press stands
// between the down button and the second up button, and the release right after that one.
void GalleryDoorInspection::StepsFromWireGuide(States::CheckCon basement,
                                               const std::string& pressStop,
                                               const std::string& releaseStop) {
  TouchSteps({"click_wire_guides_right", "click_guide_wire_right", "click_drive_safety_wire"});
  BasementSteps(basement);
  TouchSteps({"click_main_switch", "click_red_handle", "click_up_button1", "click_black_handle",
              "click_down_button", pressStop, "click_up_button2", releaseStop,
              "click_bottom_lift_area", "click_stick_auto_descend"});
}

void GalleryDoorInspection::DefineGalleryRoad() {
  Idle<AnimateWorker>("idle");
  On("start").Dialog("insp_start_dialog", 0s, "FirstStepClicked").Move<AnimateWorker>(kOutOfSight);
  On("FirstStepClicked").Help("insp_gallery_door").Hint({"hover_bottom_gallery_door"});
  // These touches come before the wire guides on the right. From there on TouchSteps adds the
  // chime.
  OnAny({"click_bottom_gallery_door", "click_approval_sticker", "click_bolts_top",
         "click_bolts_bottom", "click_bolts_side", "click_wire_guides_left"})
      .Chime();
  On("click_approval_sticker").Fly("CameraBoltWire", 2s, "MovedToBoltConnection");
  On("click_bolts_bottom").Fly("CameraBoltWire2", 2s, "MovedToBoltConnection2");
  On("click_wire_guides_right").Move<AnimateWorker>(kOnGallery);
  // The wire shakes first and the camera leaves at 5 s; the help for the next wire follows at 10
  // s.
  On("click_guide_wire_right")
      .Act<AnimateWorker>("ShakeWire", "10_40_shake_guide_right",
                          {.layer = 10, .weight = 0, .fade = 0.5f})
      .Fly("CameraSafetyWire", 5s, "MovedToSafetyWire")
      .Help("insp_drive_wire", 10s)
      .Hint({"hover_drive_safety_wire"});
  On("MovedToSafetyWire").Move<AnimateWorker>(kOutOfSight);
  // Three questions in a row: an answer sends the state that sets off the next, and that state
  // also names the question asked. The first is named click_drive_safety_wire, the second
  // quest_click_approval_sticker. The last answer sends the camera on.
  On("click_drive_safety_wire").Ask(2s, "quest_click_approval_sticker");
  On("quest_click_approval_sticker").Ask(2s, "quest_click_bolts_bottom");
  On("quest_click_bolts_bottom").Ask(2s, "quest_click_drive_safety_wire");
  On("quest_click_drive_safety_wire")
      .Fly("CameraMainOverloook", 2s, "MovedToMainArea")
      .Dialog("insp_middle_dialog", 6s, "SecondStepClicked");
}

// The reading time is the wait between a close-up and the next help text. The state after which
// the weight counts as checked is the caller's, since courses may end that check differently.
void GalleryDoorInspection::DefineBasementRoad(Duration readingTime,
                                               const std::string& weightChecked) {
  DefineLadder("10_90_attach_slider", "10_96_detach_slider");
  On("SecondStepClicked").Help("insp_attach_runner", 1s).Hint({"hover_ladder"});
  On("click_ladder1").Help("insp_down_basement", 9s).Hint({"hover_ladder"});
  // Adds to the cue that DefineLadder wrote for the same state: that one plays the attach clip,
  // and this one puts the worker where it can be seen.
  On("MovedToLadder").Move<AnimateWorker>(kOnGallery);
  On("click_ladder2").Help("insp_tension_system", 12s).Hint({"hover_tension_system"});
  On("click_tension_system")
      .Zoom("ZoomTensionSystem", {})
      .Help("insp_wire_coils", readingTime)
      .Hint({"hover_coil"});
  On("click_coil")
      .Zoom("ZoomCoil", {})
      .Help("insp_safety_spring", readingTime)
      .Hint({"hover_spring_in_suspension"});
  On("click_spring_in_suspension")
      .Zoom("ZoomSuspension", {})
      .Help("insp_drive_wire2", readingTime)
      .Hint({"hover_contra_weight"});
  On(weightChecked)
      .Zoom("ZoomContraWeight", {})
      .Help("insp_cable_bin", readingTime)
      .Hint({"hover_cable_bucket"});
  // Starts four questions, chained like those on the gallery. The 12 s leave time to look at the
  // bucket.
  On("click_cable_bucket").Zoom("ZoomBucket", {}).Ask(12s, "quest_click_tension_system");
  On("quest_click_tension_system").Ask(2s, "quest_click_spring_in_suspension");
  On("quest_click_spring_in_suspension").Ask(2s, "quest_click_contra_weight");
  On("quest_click_contra_weight").Ask(2s, "quest_click_cable_bucket");
  On("click_ladder3").Help("insp_up_basement", 9s).Hint({"hover_ladder"});
}

// The two delays are counted from different moments: the first from the camera's arrival at the
// stick, the second from the end of the flight after it.
void GalleryDoorInspection::DefineSendingRoad(Duration lookUpDelay, Duration questionDelay) {
  // The close-up comes first, and the helper walks into the lift 8 s after the touch.
  On("click_bottom_lift_area")
      .Zoom("ZoomBottom", {})
      .Act<AnimateHelper>("MoveInsideLift", "10_250_walk_into_lift",
                          {.layer = 10, .delay = 8s, .weight = 0, .fade = 0.5f});
  On("click_stick_auto_descend").HideHelp().Fly("CameraUpButton", 1s, "MovedToStick");
  On("MovedToStick")
      .Move<AnimateWorker>(kOnGallery)
      .Act<AnimateWorker>("ClickUp", "10_270_auto_up_v2", {.layer = 60, .weight = 0})
      .Fly("CameraUpButton2", lookUpDelay, "MovedToStick2");
  // Asked on the camera's return state, so the question cannot come up before the flight has
  // ended.
  On("MovedToStick2").Ask(questionDelay, "quest_click_bottom_lift_area");
  On("quest_click_bottom_lift_area").Ask(2s, "quest_click_stick_auto_descend");
}

}  // namespace lift
