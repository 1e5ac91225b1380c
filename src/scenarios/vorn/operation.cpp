/*
 * Lays out a ride from the bottom gallery by way of an intermediate one to the top as a chain of
 * named cues. A touch row sounds the chime, moves lift, gallery or worker, and shows the help for
 * the next touch, either directly or after a question or dialog whose cue carries the chain on.
 * The same objects are touched again at each gallery, so MapName adds a number that picks the
 * right step and row. Broadcast passes the names to the components involved.
 */
#include "scenarios/vorn/operation.h"

#include "scenarios/notify.h"

namespace lift {

SimVORNOperation::SimVORNOperation()
    : Scenario({.testPool = "vorn_operation_test",
                .questionBank = "vorn_operation_knowledge",
                .broadcast = ScenarioOptions::When::Always}) {}

void SimVORNOperation::DefineExercise() {
  // The numbers count the touches of one object over the whole ride. This list ends with the first
  // ride up, the next one with the second ride, and the rest belong to the top gallery.
  Steps({"click_main_switch", "click_drive_safety_wire", "click_anchor_point_lift1", "click_fence",
         "click_trap_key1", "click_doors1", "click_reset1", "click_up_button1"});
  Steps({"click_doors2", "click_trap_key2", "click_anchor_point_lift2", "click_fence_intermediate1",
         "click_anchor_point_lift3", "click_fence_intermediate2", "click_trap_key3", "click_doors3",
         "click_reset2", "click_up_button2"});
  Steps({"click_doors4", "click_trap_key4", "click_anchor_point_lift4"});
  Step({"click_fence_top"}, {.delay = 7s});

  Idle<AnimateAdditiveLift>("idle");
  Idle<AnimateAdditiveGallery>("idle");
  Idle<AnimateAdditiveGallery2>("idle");
  Idle<AnimateAdditiveGallery3>("idle");
  Idle<AnimateWorker>("120_10_idle");
  DefineBottomGallery();
  DefineIntermediateGallery();
  DefineTopGallery();
}

void SimVORNOperation::DefineBottomGallery() {
  On("start")
      .Play<AnimateAdditiveLift>("door", {.speed = 0.5f})
      .Play<AnimateAdditiveGallery>("open_gallery", {.speed = 0.5f})
      .Dialog("vorn_oper_start_ppe", 0.01s, "FirstStep");
  // For the camera, ActorPlayer::AddEntry also uses the fade value as the clip's normalized speed.
  // At 0.07 of its length per second the clip takes about 14.3 seconds, so with the delay of 2 it
  // ends near 16.3, about when the question comes. A change to one value calls for a look at the
  // others.
  On("FirstStep")
      .Act<AnimateCamera>("MoveCam", "120_10_cam", {.layer = 10, .delay = 2s, .fade = 0.07f})
      .Ask(16s, "quest_FirstStep");
  On("quest_FirstStep").Help("vorn_oper_main_switch", 1s, 82).Hint({"hover_main_switch"});
  // The worker is set aside here, in its idle pose, while the camera turns to the safety wire. The
  // row on click_anchor_point_lift1 puts it back at the origin before it attaches the anchor.
  On("click_main_switch")
      .Chime()
      .Play<AnimateAdditiveGallery>("100_150_main_switch", {.speed = 0.5f})
      .Move<AnimateWorker>({-10, -10, 0})
      .Act<AnimateWorker>("Basement", "120_10_idle", {.layer = 5})
      .Fly("CameraSafetyWire", 2s, "MovedCameraSafetyWire")
      .Help("vorn_oper_drive_safety_wire", 6s)
      .Hint({"hover_drive_safety_wire"});
  On("click_drive_safety_wire")
      .Chime()
      .Zoom("ZoomLookUp", {})
      .Ask(10s, "quest_click_drive_safety_wire");
  On("quest_click_drive_safety_wire")
      .Fly("CameraDoor", 2s, "MovedToCameraDoor")
      .Help("vorn_oper_anchor_point_lift", 7s)
      .Hint({"hover_anchor point_lift"});
  // Step names write anchor_point with an underscore, while object, hint, clip and question names
  // have a space. The question's cue below has to keep the space, or the next On would not match
  // it.
  On("click_anchor_point_lift1")
      .Chime()
      .Move<AnimateWorker>({0, 0, 0})
      .Act<AnimateWorker>("AttachAnchor", "120_40_attach_anchor point_lift", {.layer = 10})
      .Ask(5s, "quest_click_anchor point_lift1");
  On("quest_click_anchor point_lift1")
      .Fly("CameraInsideElevator2", 2s, "MoveToCameraInsideElevator2")
      .Help("vorn_oper_fence", 8s)
      .Hint({"hover_fence"});
  On("click_fence")
      .Chime()
      .Play<AnimateAdditiveGallery>("close_gallery", {.speed = 0.5f})
      .Help("vorn_oper_trap_key1", 3s)
      .Hint({"hover_trap_key"});
  // The worker's clip starts at once and the lift's 0.667 seconds later, so that the key moves
  // when the hand reaches it. The later key rows have their own lags, 1.667 and 2.333 seconds,
  // which belong to their worker clips.
  On("click_trap_key1")
      .Chime()
      .Act<AnimateWorker>("TrapKey", "100_250_trap_key_to_lift", {.layer = 20})
      .Play<AnimateAdditiveLift>("100_250_trap_key_to_lift", {.speed = 0.5f, .delay = 0.667s})
      .Ask(5s, "quest_click_key");
  On("quest_click_key")
      .Fly("CameraInsideElevator25", 2s, "MoveToCameraInsideElevator25")
      .Help("vorn_oper_doors1", 7s)
      .Hint({"hover_door", "hover_door2"});
  On("click_doors1")
      .Chime()
      .Play<AnimateAdditiveLift>("close_door", {.speed = 0.5f})
      .Fly("CameraInsideElevator28", 3s, "MoveToCameraInsideElevator28")
      .Help("vorn_oper_reset1", 7s)
      .Hint({"hover_reset"});
  On("click_reset1")
      .Chime()
      .Play<AnimateAdditiveLift>("120_65_reset_button", {.speed = 0.5f})
      .LampOn(0s)
      .Help("vorn_oper_up_button1", 2s)
      .Hint({"hover_up_button"});
  // At a speed of 0.1 the clip lasts ten times its normal length. The lamp call takes 10 seconds
  // and the question comes at 11, so the question stays clear of the ride.
  On("click_up_button1")
      .Chime()
      .Play<AnimateAdditiveLift>("120_70_lift_up", {.speed = 0.1f})
      .LampOffAndOn(10s)
      .Ask(11s, "quest_click_up_button1");
}

// The answer to the question asked during the first ride opens this section, and its last row
// leaves the lift ready for click_up_button2.
void SimVORNOperation::DefineIntermediateGallery() {
  On("quest_click_up_button1").Help("vorn_oper_doors2", 2s).Hint({"hover_door", "hover_door2"});
  On("click_doors2")
      .Chime()
      .Play<AnimateAdditiveLift>("door2", {.speed = 0.5f})
      .Fly("CameraInsideElevator3", 2s, "MoveToCameraInsideElevator3")
      .Ask(3.5s, "quest_click_doors2");
  On("quest_click_doors2").Help("vorn_oper_trap_key2", 2s).Hint({"hover_trap_key"});
  // Moving the key to the fence puts out the lamp that click_reset1 lit. It is lit again only by
  // click_reset2, after the key is back in the lift and the doors are closed.
  On("click_trap_key2")
      .Chime()
      .Act<AnimateWorker>("TrapKey2", "120_120_trap_key_to_fence", {.layer = 25})
      .Play<AnimateAdditiveLift>("120_120_trap_key_to_fence", {.speed = 0.5f, .delay = 1.667s})
      .LampOff(2s)
      .Fly("CameraDoor2", 3s, "MoveToCameraDoor2")
      .Help("vorn_oper_anchor_point_lift2", 8s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor_point_lift2")
      .Chime()
      .Act<AnimateWorker>("DetachAnchor", "120_120_detach_lift_intermediate",
                          {.layer = 30, .weight = 0})
      .Fly("CameraInsideElevator3", 4s, "MoveToCameraInsideElevator31")
      .Help("vorn_oper_fence_intermediate1", 8s)
      .Hint({"hover_fence_intermediate"});
  // The help is hidden before the dialog, and the dialog's cue, SecondStep, goes on to the next
  // help text. Without that cue the ride would stop at this gallery.
  On("click_fence_intermediate1")
      .Chime()
      .HideHelp()
      .Play<AnimateAdditiveGallery2>("open_gallery_intermediate", {.speed = 0.5f})
      .Dialog("vorn_oper_start_further_up", 3s, "SecondStep");
  On("SecondStep")
      .Fly("CameraDoor2", 2s, "MoveToMoveToCameraDoor25")
      .Help("vorn_oper_anchor_point_lift3", 8s)
      .Hint({"hover_anchor point_lift"});
  // From here the touches repeat the order of the bottom gallery: anchor, fence, key, doors,
  // reset, up. The call name AttachAnchor2 has to differ from AttachAnchor, since the worker looks
  // its clips up by that name.
  On("click_anchor_point_lift3")
      .Chime()
      .Act<AnimateWorker>("AttachAnchor2", "120_130_attach_anchor point_lift_intermediate",
                          {.layer = 40})
      .Fly("CameraInsideElevator3", 4s, "MoveToCameraInsideElevator32")
      .Help("vorn_oper_fence_intermediate2", 8s)
      .Hint({"hover_fence_intermediate"});
  On("click_fence_intermediate2")
      .Chime()
      .Play<AnimateAdditiveGallery2>("close_gallery_intermediate", {.speed = 0.5f})
      .Help("vorn_oper_trap_key3", 4s)
      .Hint({"hover_trap_key"});
  On("click_trap_key3")
      .Chime()
      .Act<AnimateWorker>("TrapKey3", "120_140_trap_key_to_lift", {.layer = 45})
      .Play<AnimateAdditiveLift>("120_150_trap_key_to_lift", {.speed = 0.5f, .delay = 1.667s})
      .Fly("CameraInsideElevator35", 3s, "MoveToCameraInsideElevator35")
      .Help("vorn_oper_doors3", 7s)
      .Hint({"hover_door", "hover_door2"});
  On("click_doors3")
      .Chime()
      .Play<AnimateAdditiveLift>("close_door2", {.speed = 0.5f})
      .Fly("CameraInsideElevator38", 2s, "MoveToCameraInsideElevator38")
      .Help("vorn_oper_reset2", 6s)
      .Hint({"hover_reset"});
  On("click_reset2")
      .Chime()
      .Play<AnimateAdditiveLift>("120_65_reset_button", {.speed = 0.5f})
      .LampOn(0s)
      .Help("vorn_oper_up_button2", 2s)
      .Hint({"hover_up_button"});
}

void SimVORNOperation::DefineTopGallery() {
  // No question follows this ride, so the help comes straight from the touch, at 11 seconds and
  // thus 1 second after the lamp's 10.
  On("click_up_button2")
      .Chime()
      .Play<AnimateAdditiveLift>("120_160_lift_up", {.speed = 0.1f})
      .LampOffAndOn(10s)
      .Help("vorn_oper_doors4", 11s)
      .Hint({"hover_door", "hover_door2"});
  On("click_doors4")
      .Chime()
      .Play<AnimateAdditiveLift>("10_260_door", {.speed = 0.5f})
      .Help("vorn_oper_trap_key4", 3s)
      .Hint({"hover_trap_key"});
  On("click_trap_key4")
      .Chime()
      .Act<AnimateWorker>("TrapKey4", "120_180_trap_key_to_fence", {.layer = 50})
      .Play<AnimateAdditiveLift>("120_180_trap_key_to_fence", {.speed = 0.5f, .delay = 2.333s})
      .Fly("CameraDoor3", 2.5s, "MoveToCameraDoor3")
      .Help("vorn_oper_anchor_point_lift2", 6s)
      .Hint({"hover_anchor point_lift"});
  // Leaving the car keeps the order used at the intermediate gallery: doors, key, anchor, fence.
  On("click_anchor_point_lift4")
      .Chime()
      .Act<AnimateWorker>("DetachAnchor3", "detach_lift_top", {.layer = 60})
      .Fly("CameraInsideElevator40", 2.5s, "MoveToCameraInsideElevator40")
      .Help("vorn_oper_door5", 8s)
      .Hint({"hover_fence_top"});
  // The chain ends here: the help is hidden, and no new help, hint or question follows.
  On("click_fence_top")
      .Chime()
      .HideHelp()
      .Play<AnimateAdditiveGallery3>("open_gallery_top", {.speed = 0.5f})
      .Fly("CameraInsideElevator41", 2s, "MoveToCameraInsideElevator41");
}

// Object names that stand for several steps get a number here. The names with a count of 4 have
// four numbered steps each, the others two, so another stop on the ride means changing these
// counts as well as the step lists.
std::string SimVORNOperation::MapName(const std::string& name) {
  if (name == "click_up_button" || name == "click_reset" || name == "click_fence_intermediate")
    return Numbered(name);
  // Both door objects share one row of steps, so a touch on either counts. With click_doors1 done,
  // click_door and click_door2 both stand for click_doors2.
  if (name == "click_door" || name == "click_door2") return Numbered("click_doors", 4);
  if (name == "click_anchor point_lift") return Numbered("click_anchor_point_lift", 4);
  if (name == "click_trap_key") return Numbered(name, 4);
  return name;
}

// Each animator used in the rows above is in this list, the three gallery ones separately, and a
// new one has to be added for its rows to take part.
void SimVORNOperation::Broadcast(const std::string& name) {
  Notify<AnimateAdditiveLift, AnimateAdditiveGallery, AnimateAdditiveGallery2,
         AnimateAdditiveGallery3, MoveCamera, ZoomOnClick, CorrectAlert, AnimateWorker, SwitchLight,
         AnimateCamera, InfoV, KnowledgeTest>(name);
}

}  // namespace lift
