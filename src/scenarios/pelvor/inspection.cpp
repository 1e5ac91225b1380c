/*
 * Lays out the Pelvor inspection as an ordered list of steps and a storyboard of rows that react
 * to names. A touch or an arrival goes through MapName, is judged against the steps and, once
 * accepted, is broadcast to the component types that play the rows. The rows form a chain: help
 * and a hint point to the next object, and the name sent by a flight, a question or a revision
 * page starts the next part. DefineExercise sets all of this up before the base scenario sends
 * "start".
 */
#include "scenarios/pelvor/inspection.h"

#include "scenarios/notify.h"

namespace lift {

// With both values at Always, help texts and broadcasts follow an accepted name in runs without
// help too. criticalEnd lets a wrong touch end the exercise when the skipped row is a critical
// one. The two log prefixes mark different moments: entryLog shows the name as received, such as
// click_emergency_stop, and nameLog the mapped one, such as click_emergency_stop1.
SimInspectionV::SimInspectionV()
    : GalleryDoorInspection({.testPool = "pelvor_inspection_test",
                             .questionBank = "pelvor_inspection_knowledge",
                             .helpTexts = ScenarioOptions::When::Always,
                             .broadcast = ScenarioOptions::When::Always,
                             .criticalEnd = true,
                             .entryLog = "Clicked: ",
                             .nameLog = "Registered: "}) {}

void SimInspectionV::DefineExercise() {
  Steps({"click_bottom_gallery_door", "click_approval_sticker", "click_bolts_bottom"});
  StepsFromWireGuide(States::CheckCon::OnlyCheckWithHelp, "click_emergency_stop1",
                     "click_emergency_stop2");
  Steps({"MovedToStick2", "quest_click_stick_auto_descend"});
  // No touch completes this last step. Its name comes from the closing pages in
  // DefineAutomaticAscent, so the two spellings must agree.
  Step({"finished_revisionbox"}, {.delay = 2s});

  DefineGallery();
  DefineBasementRoad(10s, "click_contra_weight");
  On("quest_click_cable_bucket").Help("insp_attach_runner2", 3s).Hint({"hover_ladder"});
  // The name given to the dialog is the first cue of DefineCar, which joins the ladder part to the
  // car part.
  On("click_ladder4").Dialog("insp_last_dialog", 12s, "ThirdStepClicked");
  DefineCar();
  DefineAutomaticAscent();
}

// The pages report under the step's name plus "Revision": for click_red_handle the returned cue is
// click_red_handleRevision. Delays chained to the result therefore count from the end of the
// pages, not from the touch. What must happen at the touch itself needs a row of its own, as the
// button press of click_up_button2 has.
Cue SimInspectionV::AfterRevising(const std::string& step, const std::vector<Cue::Page>& pages) {
  On(step).HideHelp().Revise(1s, step + "Revision", pages);
  return On(step + "Revision");
}

void SimInspectionV::DefineGallery() {
  DefineGalleryRoad();
  AfterRevising("click_bottom_gallery_door",
                {{"insp_gallery_door_varrnek_rev1", "interlock_system_detection"}})
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 2s})
      .Blend<AnimateLift>("10_260_door", {.time = 2s, .delay = 2s})
      .Fly("CameraApprovalSticker", 2s, "MovedToApprovalSticker")
      .Help("insp_approval_sticker", 6s)
      .Hint({"hover_approval_sticker"});
  On("click_approval_sticker").Help("insp_bolt_connections", 5.5s).Hint({"hover_bolts_bottom"});
  On("MovedToBoltConnection").Picture("bolts_correct", 0s, 8s, {0, -125});
  On("click_bolts_bottom").Help("insp_wire_guides", 7s).Hint({"hover_wire_guides_right"});
  AfterRevising("click_wire_guides_right",
                {{"insp_wire_guides_varrnec_rev1", "ancorpoint_outside"}})
      .Help("insp_guide_wires", 5s)
      .Hint({"hover_guide_wire_right"});
  // The right wire guide opens a revision page, so its flight waits for the page's name; the left
  // one has no page and flies at the touch.
  OnAny({"click_wire_guides_rightRevision", "click_wire_guides_left"})
      .Fly("CameraGuideWire", 2s, "MoveToGuideWire");
  OnAny({"click_guide_wire_left", "click_guide_wire_right"})
      .Blend<AnimateGuideWire>("10_40_shake_guide_right", {});
  On("MovedToSafetyWire").Picture("rubber_holes", 1s, 8s, {168, -125});
}

void SimInspectionV::DefineCar() {
  On("ThirdStepClicked").Help("insp_power_supply", 1s).Hint({"hover_main_switch"});
  // These times fit together: the zoom holds for 4 s, the switch clip starts at 4 s and takes 1 s,
  // and the lamp is given 4 + 1 = 5 s.
  AfterRevising("click_main_switch", {{"insp_power_supply_varrnek_rev1", "hour_counter"}})
      .Zoom("ZoomMainSwitch", {.hold = 4s})
      .Blend<AnimateGallery>("10_150_main_switch", {.time = 1s, .delay = 4s})
      .LampOn(5s)
      .Fly("CameraInsideElevator", 11s, "MovedInsideElevator")
      .Help("insp_red_handle", 15s)
      .Hint({"hover_red_handle"});
  // Weight 0 blends out the two door clips that DefineGallery blended in. It waits for the
  // camera's arrival, not for the touch on the switch.
  On("MovedInsideElevator")
      .Blend<AnimateLift>("10_260_door", {.weight = 0, .time = 2s})
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s});

  AfterRevising("click_red_handle", {{"insp_red_handle_varrnek_rev1", "fall_arrester2"}})
      .Blend<AnimateLift>("10_160_pull_red_handle", {.time = 0.5s, .backAfter = 0s})
      .Help("insp_move_up1", 1s)
      .Hint({"hover_up_button"});
  OnAny({"click_up_button1", "click_up_button2"})
      .Blend<AnimateLift>("10_170_up_button", {.time = 0.5s, .backAfter = 3s});
  On("click_up_button1")
      .Blend<AnimateGallery>("fake_lift_up", {.time = 1s})
      .Help("insp_black_handle", 1s)
      .Hint({"hover_black_handle"});
  AfterRevising("click_black_handle", {{"insp_black_handle_varrnek_rev1", "fall_arrester2"}})
      .Blend<AnimateLift>("10_180_pull_black_handle", {.time = 0.5s, .backAfter = 0s})
      .Help("insp_move_down", 1s)
      .Hint({"hover_down_button"});
  On("click_down_button")
      .Blend<AnimateLift>("10_185_down_button", {.time = 0.5s, .backAfter = 3s})
      .Blend<AnimateGallery>("fake_lift_down", {.time = 1s})
      .Ask(4s, "quest_click_down_button");

  On("quest_click_down_button").Help("insp_emergency_stop1", 2s).Hint({"hover_emergency_stop"});
  On("click_emergency_stop1")
      .Blend<AnimateLift>("10_190_emergency_stop", {.time = 0.5s})
      .Help("insp_move_up2", 1s)
      .Hint({"hover_up_button"});
  AfterRevising("click_up_button2", {{"insp_move_up2_varrnec_rev1", "sliding_shock_absorber2"},
                                     {"insp_move_up2_varrnec_rev2", "folding_step"}})
      .Help("insp_emergency_stop2", 1s)
      .Hint({"hover_emergency_stop"});
  // Undoes the clip of the first press, which takes 0.5 s. The door clip follows at 1 s, after the
  // button is back.
  On("click_emergency_stop2")
      .Blend<AnimateLift>("10_190_emergency_stop", {.weight = 0, .time = 0.5s})
      .Blend<AnimateLift>("10_260_door", {.time = 1s, .delay = 1s})
      .Ask(3s, "quest_click_emergency_stop2");
}

void SimInspectionV::DefineAutomaticAscent() {
  On("quest_click_emergency_stop2")
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 1s})
      .Fly("CameraMainSwitchSide", 2s, "MovedFromInsideToOut")
      .Help("insp_bottom_stop", 7s)
      .Hint({"hover_bottom_lift_area"});
  DefineSendingRoad(6s, 5s);
  // The gallery door blends out from 11 s to 13 s and the lift door from 12.5 s to 14.5 s, so they
  // overlap by half a second.
  On("click_bottom_lift_area")
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s, .delay = 11s})
      .Blend<AnimateLift>("10_260_door", {.weight = 0, .time = 2s, .delay = 12.5s})
      .Help("insp_automatic_ascend", 14s)
      .Hint({"hover_stick_auto_descend"});
  On("MovedToStick")
      .Blend<AnimateGallery>("10_270_auto_up_v2", {.time = 0.0785s, .delay = 2s})
      .Blend<AnimateLift>("10_270_auto_up", {.time = 3s, .delay = 6s, .backAfter = 4s});
  On("quest_click_stick_auto_descend")
      .Revise(3s, "finished_revisionbox",
              {{"pelvor_video_text1", "stomp_test"}, {.video = "TorvelStomp"}});
}

std::string SimInspectionV::MapName(const std::string& name) {
  // The same button serves two steps. A touch counts as click_emergency_stop1 until that step is
  // done, then as click_emergency_stop2.
  return name == "click_emergency_stop" ? Numbered(name) : Inspection::MapName(name);
}

void SimInspectionV::Broadcast(const std::string& name) {
  // A component type that is given rows must stand in this list, or its rows stay silent and the
  // check at the start logs an error.
  Notify<AnimateLift, AnimateGallery, MoveCamera, HelpImage, ZoomOnClick, CorrectAlert,
         AnimateWorker, AnimateGuideWire, SwitchLight, AnimateHelper, InfoV, KnowledgeTest,
         RevisionBox>(name);
}

}  // namespace lift
