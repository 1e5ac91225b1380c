/*
 * Runs the Pelvor ride as three groups of steps, for the bottom, the intermediate gallery and the
 * top, with the rows that answer each step. An accepted touch moves the worker, the lift and the
 * camera, then help and a hint lead on to the next touch. Objects that are used more than once
 * send one plain name, which MapName turns into the numbered step that is due. The rows are keyed
 * by those numbered names, so steps, rows and mapping have to change together.
 */
#include "scenarios/pelvor/operation.h"

#include "scenarios/boarding.h"
#include "scenarios/notify.h"

namespace lift {

SimOperationV::SimOperationV()
    : Scenario(
          {.testPool = "pelvor_operation_test", .questionBank = "pelvor_operation_knowledge"}) {}

void SimOperationV::DefineExercise() {
  Steps({"click_main_switch", "click_drive_safety_wire", "click_anchor point_lift1",
         "click_up_button1"});
  // The gallery needs the anchor point twice, to detach (2) and to attach again (3), and the fence
  // twice, over and back. The space in "anchor point" belongs to the name and must be kept in
  // steps, rows and MapName alike.
  Steps({"click_pal", "click_doors1", "click_red_door_button", "click_fence1",
         "click_anchor point_lift2", "click_anchor point_lift3", "click_fence2",
         "click_up_button2"});
  Steps({"click_doors2", "click_anchor point_lift4", "click_key", "click_automatic_down"});
  // Completed by the pages that close DefineTopGallery, not by a touch.
  Step({"lastStepRevision"}, {.delay = 2s});

  // The base scenario sends "start" itself once the rows are defined, so the doors move before the
  // first touch.
  On("start")
      .Play<AnimateAdditiveLift>("10_260_door", {.speed = 0.5f})
      .Blend<AnimateGallery>("10_260_gallery_door", {});
  DefineBoarding({.dialog = 0.01s, .tour = 2s, .doorFlight = 4s, .anchorHelp = 10s});
  On("quest_click_anchor point_lift1").Hint({"hover_up_button"});
  DefineIntermediateGallery();
  DefineTopGallery();
}

void SimOperationV::DefineIntermediateGallery() {
  On("click_up_button1")
      .Chime()
      .Play<AnimateAdditiveLift>("10_170_up", {.speed = 0.5f})
      .Fly("CameraInsideElevator3", 2s, "MoveToCameraInsideElevator3")
      .Help("oper_lock_pin", 6s)
      .Hint({"hover_pal"});
  // The touch only opens the page. The lift's clip hangs on click_palRevision, so it does not play
  // behind the text.
  On("click_pal")
      .Chime()
      .HideHelp()
      .Revise(1s, "click_palRevision",
              {{.text = "oper_lock_pin_varrnek_rev1", .picture = "door_varnek"}});
  On("click_palRevision")
      .Play<AnimateAdditiveLift>("20_80_pal", {.speed = 0.5f})
      .Help("oper_top_section_door", 1s)
      .Hint({"hover_doors"});
  On("click_doors1")
      .Chime()
      .Play<AnimateAdditiveLift>("20_90_top_door", {.speed = 0.5f, .delay = 1s})
      .Fly("CameraRedButton", 2s, "MoveToCameraRedButton")
      .Help("oper_red_button", 7s)
      .Hint({"hover_red_door_button"});
  // The worker starts at 1 s and the door at 3 s, which gives him 2 s to reach it before it moves.
  On("click_red_door_button")
      .Chime()
      .Act<AnimateWorker>("LiftIdle", "20_100_bottom_door", {.layer = 15, .delay = 1s})
      .Play<AnimateAdditiveLift>("20_100_bottom_door", {.speed = 0.5f, .delay = 3s})
      .Ask(8s, "quest_click_red_door_button");
  On("quest_click_red_door_button")
      .Fly("CameraMiddleGallery", 2s, "MoveToCameraMiddleGallery")
      .Help("oper_climb_fence_1", 5.5s)
      .Hint({"hover_fence"});
  // The worker's layers rise in the order of the steps, from 15 at the red button to 50 at the
  // second fence, and DefineTopGallery goes on from 51 to 80. A clip put in between needs a layer
  // between those of its neighbours to keep that order.
  On("click_fence1")
      .Chime()
      .Act<AnimateWorker>("ClimbFenct", "20_110_climb_fence_intermediate",
                          {.layer = 20, .weight = 0})
      .Fly("CameraDetachAnchor", 3s, "MoveTo")
      .Help("oper_deatch_fall", 7s)
      .Hint({"hover_anchor point_lift"});
  // Help is hidden while the dialog speaks; its name, "SecondStep", brings the help for attaching
  // again.
  On("click_anchor point_lift2")
      .Chime()
      .HideHelp()
      .Act<AnimateWorker>("DetachAnchor", "20_120_detach_lift_intermediate",
                          {.layer = 30, .weight = 0})
      .Dialog("oper_start_further_up", 3s, "SecondStep");
  On("SecondStep").Help("oper_attach_arrest2", 1s).Hint({"hover_anchor point_lift"});
  On("click_anchor point_lift3")
      .Chime()
      .Act<AnimateWorker>("AttachAnchor2", "20_130_attach_anchor point_lift_intermediate",
                          {.layer = 40})
      .Fly("CameraMiddleGallery", 3s, "MoveToCameraMiddleGallery2")
      .Help("oper_climb_fence_2", 7s)
      .Hint({"hover_fence"});
  On("click_fence2")
      .Chime()
      .Act<AnimateWorker>("ClimbFenct2", "20_140_climb_fence_intermediate",
                          {.layer = 50, .weight = 0})
      .Fly("CameraInsideElevator2Intermideate", 3s, "MoveToCameraInsideElevator2Intermideate")
      .Play<AnimateAdditiveLift>("close_doors2", {.speed = 0.5f, .delay = 5s})
      .Help("oper_up_button_2", 8s)
      .Hint({"hover_up_button"});
}

void SimOperationV::DefineTopGallery() {
  On("click_up_button2")
      .Chime()
      .Play<AnimateAdditiveLift>("20_160_up", {.speed = 0.5f})
      .Fly("CameraInsideElevator4", 2s, "MoveToCameraInsideElevator4")
      .Help("oper_open_doors", 5s)
      .Hint({"hover_doors"});
  On("click_doors2")
      .Chime()
      .Act<AnimateWorker>("click_doors2", "detach_top_idle", {.layer = 51, .weight = 0})
      .Play<AnimateAdditiveLift>("10_260_door2", {.speed = 0.5f, .delay = 1s})
      .Fly("CameraInsideAnchorTop", 2s, "MovedToCameraInsideAnchorTop")
      .Help("oper_deatch_fall", 6s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor point_lift4")
      .Act<AnimateWorker>("click_anchor_point_lift4", "detach_top_anchor",
                          {.layer = 52, .weight = 0})
      .Fly("CameraInsideElevator5", 2s, "MoveToCameraInsideElevator5")
      .Help("oper_key", 7s)
      .Hint({"hover_key"});
  // Worker and lift both start at 2 s and the gallery joins at 8.3 s. A speed of 0.1363 stretches
  // the lift's clip to about 7.3 times its length (1 / 0.1363), so changing the speed also shifts
  // where the clip ends against the other two.
  On("click_key")
      .Chime()
      .Act<AnimateWorker>("UseKey", "20_180_key_unlock", {.layer = 60, .delay = 2s, .weight = 0})
      .Play<AnimateAdditiveLift>("20_180_key_unlock", {.speed = 0.1363f, .delay = 2s})
      .Play<AnimateAdditiveGallery>("20_180_key_unlock", {.speed = 0.9677f, .delay = 8.3s})
      .Fly("CameraTopGallery", 11s, "MoveToCameraTopGallery")
      .Help("oper_send_tool", 28s)
      .Hint({"hover_automatic_down"});
  // Set off by the camera's arrival, not by a touch, so these delays count from the end of the
  // flight that click_key began.
  On("MoveToCameraTopGallery")
      .Play<AnimateAdditiveLift>("20_190_enter_lift_top", {.speed = 0.135135f})
      .Act<AnimateWorker>("KeyBack", "key_back", {.layer = 70, .delay = 1.9s, .weight = 0})
      .Play<AnimateAdditiveGallery>("20_190_enter_lift_top", {.speed = 0.9677f, .delay = 4.3s})
      .Fly("CameraTopGalleryClose", 9s, "MoveToCameraTopGalleryClose");
  // At a speed of 0.05 the clip takes 20 times its own length, so the question comes up while the
  // lift may still be moving.
  On("click_automatic_down")
      .Chime()
      .Act<AnimateWorker>("ClickTheButton", "20_200_auto_down", {.layer = 80, .weight = 0})
      .Play<AnimateAdditiveLift>("20_200_down", {.speed = 0.05f, .delay = 4s})
      .Ask(6s, "quest_click_doors2");
  // The questions run one after another: the name of each one opens the next 2 s later, and the
  // last name opens the closing page.
  On("quest_click_doors2").Ask(2s, "quest_click_key");
  On("quest_click_key").Ask(2s, "quest_click_automatic_down");
  On("quest_click_automatic_down")
      .Revise(1s, "lastStepRevision",
              {{.text = "oper_send_tool_varrnek_rev1", .picture = "system_off"}})
      .Hint({"hover_automatic_down"});
}

std::string SimOperationV::MapName(const std::string& name) {
  // With anchor points 1 and 2 done, a touch becomes click_anchor point_lift3. The count of 4
  // matches the four anchor steps in DefineExercise; a fifth step would need a higher count, or
  // its number would not be reached.
  if (name == "click_anchor point_lift") return Numbered(name, 4);
  if (name == "click_up_button" || name == "click_fence" || name == "click_doors")
    return Numbered(name);
  return name;
}

void SimOperationV::Broadcast(const std::string& name) {
  // The lift is animated here through AnimateAdditiveLift, and AnimateLift is not in the list, so
  // a row for AnimateLift would not be played.
  Notify<AnimateAdditiveLift, AnimateAdditiveGallery, AnimateGallery, MoveCamera, ZoomOnClick,
         CorrectAlert, AnimateWorker, AnimateGuideWire, SwitchLight, AnimateHelper, AnimateCamera,
         InfoV, KnowledgeTest, RevisionBox>(name);
}

}  // namespace lift
