/*
 * Writes the opening rows that several courses share, with the delays that differ passed in. The
 * rows form a chain of touches and return states from "start" to the help for the up button. They
 * declare no steps, so the caller's step list has to use the same names.
 */
#include "scenarios/boarding.h"

#include "scenarios/notify.h"

namespace lift {

void DefineBoarding(const BoardingDelays& delays) {
  Idle<AnimateWorker>("20_10_idle");
  Cue({"start"}).Dialog("oper_start_ppe", delays.dialog, "FirstStep");
  Cue({"FirstStep"})
      .Act<AnimateCamera>("MoveCam", "20_10_cam",
                          {.layer = 10, .delay = delays.tour, .fade = 0.07f})
      .Help("oper_main_switch", 16s)
      .Hint({"hover_main_switch"});
  // The switch blends for 2 s, and the lamp follows at 2.1 s, just after it.
  Cue({"click_main_switch"})
      .Chime()
      .Blend<AnimateGallery>("10_150_main_switch", {.time = 2s})
      .LampOn(2.1s)
      .Move<AnimateWorker>({-10, -10, 0})
      .Act<AnimateWorker>("Basement", "idle", {.layer = 5})
      .Fly("CameraSafetyWire", 2s, "MovedCameraSafetyWire")
      .Help("oper_check_line", delays.wireHelp)
      .Hint({"hover_drive_safety_wire"});
  Cue({"click_drive_safety_wire"})
      .Chime()
      .Zoom("ZoomLookUp", {})
      .Fly("CameraDoor", delays.doorFlight, "MovedToCameraDoor")
      .Help("oper_attach_arrest", delays.anchorHelp)
      .Hint({"hover_anchor point_lift"});
  // The gallery door starts to blend out after 1 s and takes 2 s, so it is done at 3 s, when the
  // lift doors begin to close.
  Cue({"click_anchor point_lift1"})
      .Chime()
      .Move<AnimateWorker>({0, 0, 0})
      .Act<AnimateWorker>("AttachAnchor", "20_40_attach_anchor point_lift", {.layer = 10})
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 2s, .delay = 1s})
      .Play<AnimateAdditiveLift>("close_doors", {.speed = 0.5f, .delay = 3s})
      .Ask(delays.firstQuestion, "quest_click_drive_safety_wire");
  // The return state of the first question also names the second one, as Ask looks for a question
  // named like its state.
  Cue({"quest_click_drive_safety_wire"}).Ask(2s, "quest_click_anchor point_lift1");
  Cue({"quest_click_anchor point_lift1"})
      .Fly("CameraInsideElevator2", 2s, "MoveToCameraInsideElevator2")
      .Help("oper_up_button", 6s);
}

}  // namespace lift
