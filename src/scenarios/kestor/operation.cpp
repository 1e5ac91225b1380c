/*
 * Defines the ride to the intermediate gallery: first the steps, rows and name mapping that both
 * variants share, then the variant in which the trainee climbs the fence and sends the car down
 * with the stick. Touches are mapped to numbered names, accepted names are broadcast to the
 * listeners, and flights and questions report further states that trigger later rows. One step is
 * fulfilled by a routine instead of a touch, so the steps, OnAccepted and the ascent rows have to
 * agree on its name.
 */
#include "scenarios/kestor/operation.h"

#include "engine/log.h"
#include "scenarios/boarding.h"
#include "scenarios/notify.h"

namespace lift {

KestorRide::KestorRide()
    : Scenario({.testPool = "kestor_operation_test",
                .questionBank = "kestor_operation_knowledge",
                .entryLog = "Clicked: ",
                .nameLog = "State: "}) {}

void KestorRide::DefineFirstSteps() {
  Steps({"click_main_switch", "click_drive_safety_wire", "click_anchor point_lift1",
         "click_user_control1", "click_up_button1"});
}

// Both variants call this next to their own tables, and several states get rows in both places.
// One touch of the up button, for example, chimes from here and starts the movement from the
// variant's DefineAscent.
void KestorRide::DefineCommonRows() {
  On("start").Play<AnimateAdditiveLift>("door", {.speed = 0.5f});
  On("quest_click_anchor point_lift1").Hint({"hover_user_control", "hover_up_button"});
  On("click_up_button1").Chime();
  On("click_red_door_button").Chime().Help("oper_door_switch", 2s).Hint({"hover_door_switch"});
  // The question's state, quest_click_red_door_button, is where the variants part: each gives it
  // its own help in DefineGallery, one for the fence and the other for detaching the anchor.
  On("click_door_switch")
      .Play<AnimateAdditiveLift>("door2", {.speed = 0.5f, .delay = 1s})
      .Ask(8s, "quest_click_red_door_button");
  On("click_anchor point_lift2")
      .Chime()
      .Act<AnimateWorker>("DetachAnchor", "20_120_detach_lift_intermediate",
                          {.layer = 30, .weight = 0})
      .Play<AnimateAdditiveLift>("close_doors_kestor", {.speed = 0.5f, .delay = 4s});

  // Touches that are no steps.
  OnAny({"click_up_button2", "click_doors1", "click_doors2", "click_pal", "click_key"}).Chime();
  On("click_fence2")
      .Chime()
      .Act<AnimateWorker>("ClimbFenct2", "20_140_climb_fence_intermediate",
                          {.layer = 50, .weight = 0});
  On("click_anchor point_lift3")
      .Chime()
      .Act<AnimateWorker>("AttachAnchor2", "20_130_attach_anchor point_lift_intermediate",
                          {.layer = 40});

  // These hints would run only if their states were given a help text.
  On("click_up_button1").Hint({"hover_door_switch"});
  On("click_up_button2").Hint({"hover_door_switch"});
  On("click_door_switch").Hint({"hover_down_button"});
  On("click_fence2").Hint({"hover_up_button"});
  On("SecondStep").Hint({"hover_anchor point_lift"});
}

// The scene sends the same name for every touch of an object, while the tables tell the touches
// apart by number. The anchor point has rows for 1, 2 and 3, hence the explicit 3. Names not
// listed here pass unchanged, so a new numbered step needs its raw name added.
std::string KestorRide::MapName(const std::string& name) {
  if (name == "click_anchor point_lift") return Numbered(name, 3);
  if (name == "click_up_button" || name == "click_fence" || name == "click_doors")
    return Numbered(name);
  return name;
}

void SimKestorOperation::DefineExercise() {
  DefineFirstSteps();
  // MoveToCameraFallarrest2 is no touch. The up button starts a flight that reports
  // MoveToCameraFallarrest, OnAccepted then starts LiftMovement, and that sends this name 0.1 s
  // later. If one of these links is renamed alone, the ride stops at this step.
  Steps({"MoveToCameraFallarrest2", "click_user_control2", "click_red_door_button",
         "click_door_switch", "click_fence1", "click_anchor point_lift2"});
  Step({"click_stick_auto_descend002"}, {.delay = 7s});
  Step({"quest_click_automatic_down"}, {.delay = 2s});

  On("start").Blend<AnimateGallery>("10_260_gallery_door", {});
  DefineBoarding({});
  DefineCommonRows();
  DefineAscent();
  DefineGallery();
}

void SimKestorOperation::DefineAscent() {
  On("click_user_control1").Play<AnimateAdditiveLift>("user_controls_to_inside", {.speed = 0.5f});
  On("click_up_button1")
      .Play<AnimateAdditiveLift>("up_button", {.speed = 1})
      .Fly("CameraFallarrest", 1s, "MoveToCameraFallarrest");
  // The car starts to rise on the camera's arrival, not on the press of the button, so the
  // movement is seen from the new viewpoint.
  On("MoveToCameraFallarrest").Play<AnimateAdditiveLift>("lift_up", {.speed = 0.1f});
  On("MoveToCameraFallarrest2")
      .Play<AnimateAdditiveLift>("fallarrest_window", {.speed = 0.1f})
      .Fly("CameraInsideElevator5", 8.5s, "MoveToCameraInsideElevator5");
  On("click_user_control2")
      .Play<AnimateAdditiveLift>("user_controls_to_outside", {.speed = 0.5f})
      .Fly("CameraInsideElevator3", 2s, "MoveToCameraInsideElevator3")
      .Help("oper_red_button", 6s)
      .Hint({"hover_red_door_button"});
}

void SimKestorOperation::DefineGallery() {
  On("click_door_switch")
      .Fly("CameraMiddleGallery", 2s, "MoveToCameraMiddleGallery")
      .Act<AnimateWorker>("intermediate_idle", "intermediate_idle", {.layer = 15, .delay = 3s});
  On("quest_click_red_door_button").Help("oper_climb_fence_2", 1s).Hint({"hover_fence"});
  On("click_fence1")
      .Chime()
      .Act<AnimateWorker>("ClimbFenct", "20_110_climb_fence_intermediate",
                          {.layer = 20, .weight = 0})
      .Fly("CameraDetachAnchor", 3s, "MoveTo")
      .Help("oper_deatch_fall", 7s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor point_lift3").Hint({"hover_fence"});
  On("click_anchor point_lift2")
      .Fly("CameraMiddleGallery2", 4s, "MoveToCameraMiddleGallery2")
      .Help("oper_send_tool", 9s)
      .Hint({"hover_stick_auto_descend002"});
  // The lift clip is held back 4.7 s so that the worker and the gallery stick move first. The
  // question comes at 6 s, while the car is on its way, and its state is the last step.
  On("click_stick_auto_descend002")
      .Chime()
      .Play<AnimateAdditiveGallery>("auto_down", {.speed = 0.106f})
      .Act<AnimateWorker>("ClickTheButton", "auto_down", {.layer = 80, .weight = 0})
      .Play<AnimateAdditiveLift>("lift_down", {.speed = 0.05f, .delay = 4.7s})
      .Ask(6s, "quest_click_automatic_down");
}

std::string SimKestorOperation::MapName(const std::string& name) {
  if (name == "click_up_button") Log::Info("Test");
  // Here the trainee turns the pendant both ways, so both touches are numbered to match
  // click_user_control1 and click_user_control2. The base class leaves this name alone because the
  // US variant maps it differently.
  return name == "click_user_control" ? Numbered(name) : KestorRide::MapName(name);
}

void SimKestorOperation::OnAccepted(const std::string& name) {
  if (name == "MoveToCameraFallarrest") StartRoutine(LiftMovement());
}

void SimKestorOperation::Broadcast(const std::string& name) {
  // A row takes effect only if its listener type is in this list. AnimateHands is absent, so rows
  // for the hands would stay silent in this variant.
  Notify<AnimateAdditiveLift, AnimateAdditiveGallery, AnimateGallery, MoveCamera, ZoomOnClick,
         CorrectAlert, AnimateWorker, AnimateGuideWire, SwitchLight, AnimateCamera, InfoV,
         KnowledgeTest>(name);
}

}  // namespace lift
