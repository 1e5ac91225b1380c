/*
 * Drives a guided tour of the Pelvor's components, in which each stop starts from the state that
 * ended the one before it. A table of stops gives the order, and a second table says which stops
 * are followed by a revision box. Past joins the two by naming the state with which the tour goes
 * on, with or without a box. The lift and gallery clips hang on those same states, so changing a
 * stop's name or its box also affects the clip rows and the final state given to the constructor.
 */
#include "scenarios/pelvor/components.h"

#include <map>

#include "scenarios/notify.h"

namespace lift {
namespace {

/// The revision boxes, by the step that opens them.
const std::map<std::string, std::vector<Cue::Page>>& Revisions() {
  // The keys must match the done names of the stops letter for letter, odd spellings included.
  // With a key that matches no stop, the tour would go on without opening that box, and nothing
  // here would report it. The map is built on the first call and lives until the program ends, so
  // the returned reference stays valid.
  static const std::map<std::string, std::vector<Cue::Page>> revisions = {
      {"TopDone", {{"comp_top_varnek_rev1", "top_obstruction_varnek"}}},
      {"BackDone", {{"comp_back_varrnec_rev1", "cable_management"}}},
      {"DoorFunctionsDone", {{"comp_door_varrnek_rev1", "door_varnek"}}},
      {"SafetyGrippingDone",
       {{"com_safety_varnek_rev1", "sliding_shock_absorber2"},
        {"com_safety_varnek_rev2", "folding_step"}}},
      {"UserControlBoxDone", {{"comp_usercontrol_varrnek_rev1", "light"}}},
      {"EletricControlBoxDone", {{"comp_eletric_varrnec_rev1", "control_box"}}},
      {"ManualDone", {{"comp_manual_varrnec_rev1", "anchor_points"}}},
      {"SuspensionBeamDone", {{"comp_suspen_varrnek_rev1", "overload_detection"}}},
      {"ManualDescentDone", {{"comp_manual_descent_rev", "manual_descent"}}},
      {"AutomaticOperationsDone", {{"comp_automatic_op_varrnek_rev1", "automatic control"}}},
      {"DoorSwitchesDone", {{"comp_door_switches_varrnek_rev1", "photo_sensor"}}},
  };
  return revisions;
}

/// The state with which the tour moves on from the component that returned `done`.
std::string Past(const std::string& done) {
  // The one state that does not follow the pattern, and DefineClips refers to it in this form.
  // Otherwise TopDone, which has a box, gives TopDoneRevision, while SpineDone, which has none,
  // stays SpineDone.
  if (done == "ManualDescentDone") return "RevisionManualDescentDone";
  return Revisions().contains(done) ? done + "Revision" : done;
}

}  // namespace

SimComponents::SimComponents()
    : ComponentsTour("pelvor_components_test", "DoorSwitchesDoneRevision") {}

void SimComponents::DefineExercise() {
  DefineStops();
  // The box opens 1 s after the stop is done and reports Past(done), the very state that
  // DefineStops uses as the trigger of the next stop. Both sides must go through Past, or the tour
  // would halt at the box.
  for (const auto& [done, pages] : Revisions()) On(done).Revise(1s, Past(done), pages);
  DefineClips();
}

void SimComponents::DefineStops() {
  // clang-format off
  const std::vector<Stop> stops = {
      {"comp_spine", 0s, "SpineDone", "1_spine", 0.5f, {"hover_spine"}},
      {"comp_top", 0s, "TopDone", "2_top", 0.5f, {"hover_top_stops"}},
      {"comp_bottom", 0s, "BottomDone", "3_bottom", 0.5f,
       {"hover_bottom_lift_area", "hover_bottom_stop"}},
      {"comp_side", 0s, "SideDone", "4_side", 0.5f,
       {"hover_wire_guides_left", "hover_guide_wire_left", "hover_red_door_button"}},
      {"comp_front", 0s, "FrontDone", "5_front", 0.5f,
       {"hover_approval_sticker", "hover_automatic_up", "hover_automatic_down",
        "hover_control_box_front"}},
      {"comp_back", 0s, "BackDone", "6_back", 0.5f, {"hover_back"}},
      {"comp_door", 3s, "DoorFunctionsDone", "7_door_functions", 0.1f,
       {"hover_pal", "hover_door_switch", "hover_red_door_button"}},
      {"comp_traction", 0s, "TractionHoistDone", "8_traction hoist", 0.5f,
       {"hover_traction_hoist"}},
      {"comp_safety", 0s, "SafetyGrippingDone", "9_safety_gripping_device", 0.5f,
       {"hover_safety_gripping_device"}},
      {"comp_usercontrol", 0s, "UserControlBoxDone", "9_2_user_control_box", 0.5f,
       {"hover_user_control"}},
      {"comp_eletrict", 0s, "EletricControlBoxDone", "10_electrical_control_box", 0.3f,
       {"hover_electrical_control_box"}},
      {"comp_manual", 0s, "ManualDone", "11_manual", 0.5f, {"hover_manual"}},
      {"comp_suspen", 0s, "SuspensionBeamDone", "12_suspension_beam", 0.2f,
       {"hover_suspension_beam"}},
      {"comp_guide", 10s, "GuideWiresDone", "13_guide_wires", 0.06f,
       {"hover_guide_wire_right", "hover_guide_wire_left", "hover_tension_system", "hover_coil"}},
      {"comp_drive", 15s, "DriveWireDone", "14_drive_and_safety_wire", 0.06f,
       {"hover_contra_weight", "hover_spring_in_suspension", "hover_drive_safety_wire"}},
      {"comp_emergency", 5s, "EmergencyStopDone", "15_emergency_stop", 0.3f,
       {"hover_emergency_stop"}},
      {"comp_bottom_stop", 0s, "BottonStopDone", "16_bottom_stop", 0.5f,
       {"hover_bottom_lift_area"}},
      {"comp_manual_descent", 0s, "ManualDescentDone", "17_manual_descend", 0.5f,
       {"hover_manual_decent"}},
      {"comp_automatic_op", 8s, "AutomaticOperationsDone", "18_automatic_operation", 0.5f,
       {"hover_stick_auto_descend"}},
      {"comp_access_lock", 5s, "AccessLockDone", "20_access_lock_systems", 0.4f,
       {"hover_AccessLock1", "hover_AccessLock2"}},
      {"comp_access_lock_key", 0s, "AccessLockKeyDone", "", 0, {"hover_key"}},
      {"comp_door_switches", 0s, "DoorSwitchesDone", "19_door_switches", 0.3f,
       {"hover_door_switch"}},
  };
  // clang-format on

  std::string trigger = "start";
  // Raised before each stop that has a camera clip, so the first three stops get layers 10, 20 and
  // 30. A stop without a clip keeps the layer of the stop before it.
  int layer = 0;
  for (const Stop& stop : stops) {
    // The step is the done state itself, so closing a revision box is not counted as a step of its
    // own.
    Steps({stop.done});
    if (!stop.cameraClip.empty()) layer += 10;
    // Visit must come before the trigger is updated, since it needs the state of the previous
    // stop. For comp_bottom that is TopDoneRevision, and for comp_top simply SpineDone.
    Visit(trigger, stop, layer);
    trigger = Past(stop.done);
  }
}

// Each clip prepares the car for the stop that begins with the same state: BackDoneRevision, for
// instance, starts comp_door. If a stop gains a revision box, its clip must move to the new state,
// or it will play while the box is still to come.
void SimComponents::DefineClips() {
  using Lift = AnimateAdditiveLift;
  On("start").Play<Lift>("10_260_door", {});
  On("BackDoneRevision").Play<Lift>("door_functions", {.speed = 0.1f});
  On("SideDone").Play<Lift>("close_doors3", {.speed = 0.5f});
  On("FrontDone").Play<Lift>("10_260_door3", {.speed = 0.5f});
  On("EletricControlBoxDoneRevision").Play<Lift>("Open_manual_holder", {.delay = 3s});
  On("BottonStopDone").Play<Lift>("manual_descend", {.speed = 0.5f, .delay = 3s});
  On("RevisionManualDescentDone").Play<Lift>("close_and_open", {.speed = 0.08f, .delay = 1s});
  On("AccessLockKeyDone").Play<Lift>("close_doors", {.speed = 0.5f, .delay = 2s});

  // The gallery gives way whenever the camera needs to see under the car.
  using Gallery = AnimateAdditiveGallery;
  On("start").Hide<Gallery>();
  // The gallery is visible from the user control box to the suspension beam and is hidden again
  // for the guide wires.
  On("SafetyGrippingDoneRevision").Show<Gallery>();
  On("SuspensionBeamDoneRevision").Hide<Gallery>();
  // No Show comes after the last Hide, so this row sets enabled itself to bring the gallery into
  // play for the automatic operation.
  On("RevisionManualDescentDone")
      .Play<Gallery>("auto_up_components", {.speed = 0.1f, .delay = 2s, .enabled = 1});
  On("AutomaticOperationsDoneRevision")
      .Play<Gallery>("close_gallery", {.speed = 0.07f, .delay = 2s});
}

void SimComponents::Broadcast(const std::string& name) {
  // RevisionBox is essential in this list: without it the boxes would not open, their closing
  // states would not be sent, and the tour would stop after TopDone.
  Notify<ComponentsV, RevisionBox, AnimateAdditiveGallery, AnimateAdditiveLift, AnimateCamera,
         Highlight>(name);
}

}  // namespace lift
