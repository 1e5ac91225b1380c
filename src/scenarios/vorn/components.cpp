/*
 * Runs the tour as a chain in which the name sent by one stop's window leads to the next stop.
 * Many stops send their name with ZK added; that is no step, but opens revision pages, after which
 * the plain name follows, completes the step and begins the next stop. Stops, clips and the light
 * all hang on the same names, so a renamed step has to change in each of them.
 */
#include "scenarios/vorn/components.h"

#include "scenarios/notify.h"

namespace lift {

// UpDownDone is both the final marker and the last step, sent by the window of the last stop.
SimVORNComponents::SimVORNComponents() : ComponentsTour("vorn_components_test", "UpDownDone") {}

// The steps are the plain names in the order of the tour. The ZK names and
// RevisionManualDescentDone are left out, since they only carry the chain from one step to the
// next.
void SimVORNComponents::DefineExercise() {
  // clang-format off
  Steps({"SpineDone", "TopStropeLightDone", "BottomStopDone", "FrontDone", "EletricControlBoxDone",
         "SideDone", "DoorFunctionsDone", "TractionHoistDone", "SafetyGrippingDone",
         "UserControlBoxDone", "ManualDone", "EngineWindowDone", "SuspensionBeamDone",
         "GuideWiresDone", "DriveWireDone", "EmergencyStopDone", "ManualDescentDone",
         "AutomaticOperationsDone", "AccessLockDone", "DoorSwitchesDone", "TopDone",
         "TopEmergencyDone", "BottomDone"});
  // clang-format on
  Step({"UpDownDone"}, {.delay = kDefaultWaitTime + 5s});
  DefineStops();
  DefineRevisions();
  DefineClips();
}

// In a stop the text is followed by the extra wait, the name sent, the camera clip and its fade,
// the pulsing objects and, in some, a call name; the layer stands outside the braces. The camera
// layers climb from 10 to 245, with gaps in which an added stop can fit.
void SimVORNComponents::DefineStops() {
  // clang-format off
  Visit("start", {"vorn_comp_spine", 0s, "SpineDone",
        "1_spine", 0.5f, {"hover_spine", "hover_top_frame"}}, 10);
  Visit("SpineDone", {"vorn_comp_topstrope", 0s, "TopStropeLightDoneZK",
        "2_top", 0.5f, {"hover_top_strobe_light"}, "TopDone"}, 20);
  Visit("TopStropeLightDone", {"vorn_comp_bottomstop", 0s, "BottomStopDone",
        "3_bottom", 0.5f, {"hover_bottom_frame2"}, "BottomDone"}, 30);
  Visit("BottomStopDone", {"vorn_comp_front", 0s, "FrontDoneZK",
        "5_front", 0.5f, {"hover_door2", "hover_user_control", "hover_electrical_control_box"},
        "FrontDone"}, 35);
  // The camera stays here: with an empty clip Visit adds no camera row, so the fade and the layer
  // of 0 go unused and do not break the climbing order.
  Visit("FrontDone", {"vorn_comp_eletrict", 0s, "EletricControlBoxDoneZK",
        "", 0, {"hover_electrical_control_box"}}, 0);
  Visit("EletricControlBoxDone", {"vorn_comp_side", 0s, "SideDone",
        "4_side", 0.5f, {"hover_drive_safety_wire", "hover_wire_guides_left",
        "hover_guide_wire_left", "hover_wire_guides_right", "hover_guide_wire_right"}}, 50);
  Visit("SideDone", {"vorn_comp_door", 0s, "DoorFunctionsDoneZK",
        "7_door_functions", 0.25f, {"hover_guard_locking_switch", "hover_door_switch"},
        "DoorFunctionsDone"}, 60);
  Visit("DoorFunctionsDone", {"vorn_comp_traction", 5s, "TractionHoistDone",
        "8_traction hoist", 0.4f, {"hover_traction_hoist"}, "TractionHoiseDone"}, 80);
  Visit("TractionHoistDone", {"vorn_comp_safety", 0s, "SafetyGrippingDoneZK",
        "9_safety_gripping_device", 0.3f, {"hover_red_handle", "hover_black_handle"},
        "SafetyGrippingDone"}, 90);
  Visit("SafetyGrippingDone", {"vorn_comp_usercontrol", 0s, "UserControlBoxDoneZK",
        "9_2_user_control_box", 0.5f, {"hover_user_control"}, "UserControlBoxDone"}, 100);
  Visit("UserControlBoxDone", {"vorn_comp_manual", 0s, "ManualDoneZK",
        "10_electrical_control_box", 0.3f, {}, "EletricControlBoxDone"}, 110);
  Visit("ManualDone", {"vorn_comp_enginewindow", 0s, "EngineWindowDone",
        "11_2_windows", 0.2f, {"hover_engine_window", "hover_windows"}}, 120);
  Visit("EngineWindowDone", {"vorn_comp_suspen", 0s, "SuspensionBeamDone",
        "12_suspension_beam", 0.2f, {"hover_suspension_beam"}}, 130);
  // A fade of 0.06 makes the clip last 1 / 0.06, about 16.7s, so the wait is stretched to 6 + 10 =
  // 16s. The next stop has the same fade and waits 6 + 15 = 21s.
  Visit("SuspensionBeamDone", {"vorn_comp_guide", 10s, "GuideWiresDone",
        "13_guide_wires", 0.06f, {"hover_guide_wire_right", "hover_tension_system"}}, 140);
  Visit("GuideWiresDone", {"vorn_comp_drive", 15s, "DriveWireDone",
        "14_drive_and_safety_wire", 0.06f,
        {"hover_contra_weight", "hover_spring_in_suspension", "hover_drive_safety_wire"}}, 150);
  Visit("DriveWireDone", {"vorn_comp_emergency", 10s, "EmergencyStopDoneZK",
        "15_emergency_stop", 0.1f, {"hover_emergency_stop"}, "EmergencyStopDone"}, 160);
  Visit("EmergencyStopDone", {"vorn_comp_manual_descent", 0s, "ManualDescentDoneZK",
        "17_manual_descend", 0.5f, {"hover_manual_decent"}, "ManualDescentDone"}, 180);
  Visit("RevisionManualDescentDone", {"vorn_comp_automatic_op", 0s, "AutomaticOperationsDoneZK",
        "18_automatic_operation", 0.5f, {"hover_automatic_operation"},
        "AutomaticOperationsDone"}, 190);
  Visit("AutomaticOperationsDone", {"vorn_comp_access_lock", 0s, "AccessLockDoneZK",
        "20_access_lock_systems", 0.4f, {"hover_AccessLock2", "hover_trap_key"},
        "AccessLockDone"}, 200);
  Visit("AccessLockDone", {"vorn_comp_door_switches", 0s, "DoorSwitchesDone",
        "19_door_switches", 0.5f, {"hover_door_switch", "hover_door_switch2"}}, 210);
  Visit("DoorSwitchesDone", {"vorn_comp_top_emergency", 0s, "TopDone",
        "22_top_stops", 0.5f, {"hover_top_stops"}, "FallArestDone"}, 220);
  Visit("TopDone", {"vorn_comp_top", -2.5s, "TopEmergencyDone",
        "22_top_stops2", 0.5f, {"hover_top_stop2"}, "BottomDone2"}, 235);
  Visit("TopEmergencyDone", {"vorn_comp_top_bottom", -2.5s, "BottomDoneZK",
        "22_bottom_stops", 0.5f, {"hover_bottom_stop"}, "TopEmergencyDone2"}, 240);
  Visit("BottomDone", {"vorn_comp_updown", 0s, "UpDownDone",
        "23_up_down", 0.3f, {"hover_up_down"}}, 245);
  // clang-format on
}

void SimVORNComponents::DefineRevisions() {
  // Puts pages between a window and its step: for FrontDone it waits for FrontDoneZK, shows the
  // six pages and then sends FrontDone. Every ZK name in DefineStops needs such a row, or the tour
  // gets no further. Rows are tied to names, so their order here is free.
  const auto before = [](const std::string& step, const std::vector<Cue::Page>& pages) {
    On(step + "ZK").Revise(1s, step, pages);
  };
  before("TopStropeLightDone", {{"vorn_comp_topstrope_zk", "step2_revision1"}});
  before("BottomDone", {{"vorn_comp_bottomstop_zk", "vorn_comp_bottomstop"},
                        {"vorn_comp_bottomstop_rev1", "step23_revision1"}});
  before("FrontDone", {{"vorn_comp_front_rev0", "step4_revision0"},
                       {"vorn_comp_front_zk", "vorn_comp_front"},
                       {"vorn_comp_front_zkr2", "step4_revision2"},
                       {"vorn_comp_front_rev1", "page4"},
                       {"vorn_comp_front_rev2", "page5"},
                       {"vorn_comp_front_rev3", "step4_revision4"}});
  before("EletricControlBoxDone", {{"vorn_comp_eletrict_rev0", "step5_revision1"}});
  before("DoorFunctionsDone", {{"vorn_comp_door_zk", "step5_revision1"}});
  before("UserControlBoxDone", {{"vorn_comp_usercontrol_zk", "vorn_comp_usercontrol"},
                                {"vorn_comp_usercontrol_rev2", "step10_revision2"}});
  before("SafetyGrippingDone", {{"vorn_comp_safety_zk", "vorn_insp_red_black"},
                                {"vorn_comp_safety_rev1", "step9_revison2"}});
  before("ManualDone", {{"vorn_comp_eletrict_rev0", "step11_revision"}});
  before("ManualDescentDone", {{"vorn_comp_manual_descent_zk", "step17_revision1"}});
  // Two revisions follow this stop: the one above ends in ManualDescentDone, which is the step,
  // and this one goes on to RevisionManualDescentDone, which begins the next stop.
  On("ManualDescentDone")
      .Revise(1s, "RevisionManualDescentDone",
              {{"vorn_comp_manual_descent_rev", "vorn_manual_descent"}});
  before("EmergencyStopDone", {{"vorn_comp_emergency_zk", "vorn_comp_emergency_stops"}});
  before("AutomaticOperationsDone", {{"vorn_comp_automatic_op_zk", "vorn_comp_control_box"},
                                     {"vorn_comp_automatic_op_rev1", "step18_revision2"}});
  before("AccessLockDone", {{"vorn_comp_automatic_op_rev1", "step19_revision1"}});
}

void SimVORNComponents::DefineClips() {
  using Lift = AnimateAdditiveLift2;
  // Hands the settings to Clip one by one, because the Play calls below carry nothing like
  // backAfter. The count() calls drop the unit, so for DriveWireDone Clip gets a delay of 4, a
  // speed of 0.1 and a final 1.
  const auto briefly = [](const std::string& state, const std::string& clip,
                          const Cue::Playing& how, Duration backAfter) {
    On(state).Clip<Lift>(clip, how.delay.count(), how.speed, how.enabled, true, backAfter.count());
  };
  Idle<Lift>("idle");
  On("start").Play<Lift>("door", {});
  // A clip belongs to the stop that its name begins, not to the one that it ends:
  // TopStropeLightDone begins the stop at the bottom frame, and the fabric goes down during that
  // one.
  On("TopStropeLightDone").Play<Lift>("yellow_fabric_down", {.speed = 0.5f, .delay = 3s});
  On("BottomStopDone").Play<Lift>("yellow_fabric_up", {.speed = 0.5f, .delay = 8s});
  On("TractionHoistDone").Play<Lift>("pull_red_black_combo", {.speed = 0.5f, .delay = 1.5s});
  On("SafetyGrippingDone").Play<Lift>("100_250_trap_key_to_lift", {.speed = 0.5f});
  briefly("UserControlBoxDone", "Open_manual_holder", {.delay = 3s}, 3s);
  briefly("DriveWireDone", "emergency_stop", {.speed = 0.1f, .delay = 4s}, 1s);
  briefly("EmergencyStopDone", "manual_descend", {.speed = 0.5f, .delay = 2s}, 2s);
  On("RevisionManualDescentDone").Play<Lift>("door_corvath_comp", {});
  On("AccessLockDone").Play<Lift>("close_door", {.speed = 0.15f});
  On("TopEmergencyDone").Play<Lift>("yellow_fabric", {.speed = 0.05f, .delay = 3s});

  using Gallery = AnimateAdditiveGallery;
  Idle<Gallery>("idle");
  On("start").Play<Gallery>("open_gallery", {});
  On("AutomaticOperationsDone").Play<Gallery>("close_gallery", {.speed = 0.5f, .delay = 2s});
}

// BottomStopDone starts the light for the stop at the front and FrontDone ends it; BottomDone
// starts it again for the last stop.
void SimVORNComponents::OnAccepted(const std::string& name) {
  if (name == "BottomStopDone" || name == "BottomDone") LightBottomStop::Instance().StartLight();
  if (name == "FrontDone") LightBottomStop::Instance().EndLight();
}

// Visit puts its camera rows on AnimateCamera and DefineClips uses the two additive types, so
// these three have to stay in the list for their rows to play.
void SimVORNComponents::Broadcast(const std::string& name) {
  Notify<ComponentsV, AnimateAdditiveGallery, AnimateAdditiveLift2, AnimateLift, AnimateCamera,
         Highlight, Blink, RevisionBox>(name);
}

}  // namespace lift
