/*
 * Builds the US form of the Kestor inspection as a list of steps and a table of reactions to
 * accepted names. DefineExercise joins shared parts of the base class with its own car sequence,
 * and the states reported by flights, dialogs and questions lead from one row to the next. MapName
 * turns the touch of an emergency stop into the pressing or the resetting step, and _estop carries
 * the chosen stop from one to the other.
 */
#include "scenarios/kestor/inspection.h"
#include "scenarios/notify.h"

namespace lift {

void SimKestorInspection_US::DefineExercise() {
  DefineSteps(States::CheckCon::OnlyCheckWithHelp);
  // Appended after the shared steps, and fulfilled by the revision box at the end of this method,
  // so the exercise closes after the films and not with the last touch.
  Step({"finished_revisionbox"}, {.delay = 2s});

  DefineGallery(8s);
  On("click_drive_safety_wire")
      .Blend<AnimateGallery>("10_260_gallery_door", {.weight = 0, .time = 1s, .delay = 4s});
  DefineBasementRoad(12s, "click_contra_weight");
  On("quest_click_cable_bucket").Help("insp_attach_runner", 3s).Hint({"hover_ladder"});
  On("click_ladder4").Dialog("insp_last_dialog", 11s, "ThirdStepClicked");
  DefineCar();
  DefineEmergencyStops();
  On("quest_click_emergency_stop2")
      .Fly("CameraMainSwitchSide0", 1s, "MovedFromInsideToOut0")
      .Help("insp_bottom_stop", 2s)
      .Hint({"hover_bottom_lift_area"});
  On("click_bottom_lift_area").Fly("CameraMainSwitchSide", 4s, "MovedFromInsideToOut");
  DefineAutomaticAscent();
  On("quest_click_stick_auto_descend")
      .Revise(3s, "finished_revisionbox",
              {{"kestor_video_text1", "stomp_test"},
               {.video = "TorvelStomp"},
               {"kestor_video_text2", "lateral_test"},
               {.video = "TorvelLateralOverspeed"},
               {"kestor_video_text3", "spring_pull_test"},
               {.video = "TorvelSpringPull"},
               {"kestor_video_text4", "spring_to_counterweight"},
               {.video = "TorvelChangingSpring"},
               {.video = "TorvelQZVTest"}});
}

void SimKestorInspection_US::DefineCar() {
  On("ThirdStepClicked").Help("insp_power_supply", 1s).Hint({"hover_main_switch"});
  On("click_main_switch")
      .Zoom("ZoomMainSwitch", {.hold = 4s})
      .Blend<AnimateGallery>("10_150_main_switch", {.time = 1s, .delay = 4s})
      .LampOn(5s)
      .Blend<AnimateGallery>("10_260_gallery_door", {.time = 2s, .delay = 10.5s})
      .Fly("CameraInsideElevator2", 13s, "MovedInsideElevator")
      .Help("insp_red_handle", 15s)
      .Hint({"hover_red_handle"});
  // The four flights in this method share this arrival state, so a row added here answers each of
  // them, not just the first entry into the car.
  On("MovedInsideElevator").Blend<AnimateLift>("door", {.weight = 0, .time = 2s});
  On("click_red_handle")
      .Blend<AnimateLift>("safety_gripping_activate", {.time = 0.25s})
      .Fly("CameraInsideElevator", 3s, "MovedInsideElevator")
      .Help("insp_move_up1")
      .Hint({"hover_up_button"});
  On("click_up_button1")
      .Fly("CameraInsideElevator4", 3s, "MovedInsideElevator")
      .Help("insp_black_handle")
      .Hint({"hover_black_handle"});
  On("click_black_handle")
      .Blend<AnimateLift>("safety_gripping_deactivate", {.time = 0.05s})
      .Fly("CameraInsideElevator3", 3s, "MovedInsideElevator")
      .Help("insp_move_down")
      .Hint({"hover_down_button"});
  On("click_down_button").Ask(4s, "quest_click_down_button");
}

std::string SimKestorInspection_US::MapName(const std::string& name) {
  if (!IsEmergencyStop(name)) return Inspection::MapName(name);
  // Until the pressing step is done, each touch overwrites _estop, so the last one before
  // completion counts. If stop A was pressed, touching A again gives click_emergency_stop_2, while
  // stop B passes under its own name.
  if (IsDone("click_emergency_stop_1")) return name == _estop ? "click_emergency_stop_2" : name;
  _estop = name;
  return "click_emergency_stop_1";
}

}  // namespace lift
