/*
 * Builds the guided tour of the Kestor's components as one chain of states. Each stop in a table
 * is visited on the state that ended the stop before it, and confirming its window sends the
 * stop's own "done" state. Where the variant has a revision for that state, a box opens first and
 * its closing state, "Revision" plus the name, carries the tour on. `Past` makes this choice for
 * the stops, the boxes and most clips, so a variant changes the route through its data alone. The
 * two constructors at the top supply that data.
 */
#include "scenarios/kestor/components.h"

#include "scenarios/notify.h"

namespace lift {
namespace {

/// The pages `stem`1, `stem`2 and so on, one for each picture.
std::vector<Cue::Page> Pages(const std::string& stem, const std::vector<std::string>& pictures) {
  // Text numbers follow the position in the list, not the picture's name. For the stem
  // "kestor_comp_manual_descent_rev" and the pictures 40_1, 40_2 and 40_4, the third page pairs
  // text "...rev3" with picture 40_4.
  std::vector<Cue::Page> pages;
  pages.reserve(pictures.size());
  for (const std::string& picture : pictures) {
    pages.push_back({.text = stem + std::to_string(pages.size() + 1), .picture = picture});
  }
  return pages;
}

}  // namespace

// The keys must equal the `done` names in DefineStops letter for letter, odd spellings included. A
// key that matches no stop opens no box, and that stop runs straight on to the next. `finalMarker`
// has the "Revision" prefix because "DoorSwitchesDone", the last stop, has a box here.
SimKestorComponents::SimKestorComponents()
    : KestorTour({
          .finalMarker = "RevisionDoorSwitchesDone",
          .revisions =
              {
                  {"TopDone", {Pages("kestor_comp_top_rev", {"24_1", "24_2"})}},
                  {"BottomDone", {Pages("kestor_comp_bottom_rev", {"25"})}},
                  {"FrontDone", {Pages("kestor_comp_front_rev", {"27_1", "27_2", "27_3"})}},
                  {"TractionHoistDone", {Pages("kestor_comp_traction_rev", {"30"})}},
                  {"SafetyGrippingDone", {Pages("kestor_comp_safety_rev", {"31"})}},
                  {"UserControlBoxDone",
                   {Pages("kestor_comp_usercontrol_rev", {"32_1", "32_2", "32_3"}), 3s}},
                  {"EletricControlBoxDone", {Pages("kestor_comp_eletrict_rev", {"33"})}},
                  {"ManualDone", {Pages("kestor_comp_manual_rev", {"34"})}},
                  {"EmergencyStopDone",
                   {Pages("kestor_comp_emergency_rev", {"38_1", "38_2", "38_3"})}},
                  {"BottonStopDone", {Pages("kestor_comp_bottom_stop_rev", {"39_1", "39_2"})}},
                  {"ManualDescentDone",
                   {Pages("kestor_comp_manual_descent_rev", {"40_1", "40_2", "40_4"})}},
                  {"AutomaticOperationsDone",
                   {Pages("kestor_comp_automatic_op_rev", {"41_1", "41_2"})}},
                  {"DoorSwitchesDone",
                   {Pages("kestor_comp_door_switches_rev", {"44_1", "44_3", "44_2"})}},
              },
          .frontHovers = {},
          .automaticOperationWait = 6s,
          .closeAndOpen = "RevisionManualDescentDone",
      }) {}

// The last stop has no box in this variant, so `finalMarker` is the plain state. The manual
// descent page is written out because its text name has no number; Pages would have made
// "kestor_comp_manual_descent_rev1" of it.
SimKestorComponents_US::SimKestorComponents_US()
    : KestorTour({
          .finalMarker = "DoorSwitchesDone",
          .revisions =
              {
                  {"TopDone", {Pages("kestor_comp_top_rev", {"65_3"})}},
                  {"ManualDescentDone",
                   {{{.text = "kestor_comp_manual_descent_rev", .picture = "40_4"}}}},
              },
          .frontHovers = {"hover_approval_sticker", "hover_automatic_up", "hover_automatic_down",
                          "hover_control_box_front"},
          .automaticOperationWait = 0s,
          .closeAndOpen = "ManualDescentDone",
      }) {}

// The base class is initialized before `variant_`, so `finalMarker` is read while `variant` is
// still whole. Moving from `variant` in the base initializer would break the member that follows.
KestorTour::KestorTour(Variant variant)
    : ComponentsTour("kestor_components_test", variant.finalMarker,
                     ScenarioOptions::WrongStep::FlagOnly),
      variant_(std::move(variant)) {}

void KestorTour::DefineExercise() {
  DefineStops();
  for (const auto& [done, revision] : variant_.revisions) {
    // `done` comes from the map itself, so Past returns the prefixed name here: "TopDone" opens
    // the box and "RevisionTopDone" is sent after it.
    On(done).Revise(revision.delay, Past(done), revision.pages);
  }
  DefineClips();
}

// The order of the rows is the order of the tour. The `done` names are also used in the revision
// maps and in DefineClips, so a renamed or moved row must be checked against both.
void KestorTour::DefineStops() {
  // clang-format off
  const std::vector<Stop> stops = {
      {"kestor_comp_spine", 0s, "SpineDone", "1_spine", 0.5f, {"hover_spine"}},
      {"kestor_comp_top", 0s, "TopDone", "2_top", 0.5f, {"hover_top_stops"}},
      {"kestor_comp_bottom", 0s, "BottomDone", "3_bottom", 0.5f,
       {"hover_bottom_lift_area", "hover_bottom_stop"}},
      {"kestor_comp_side", 5s, "SideDone", "4_side", 0.1f,
       {"hover_wire_guides_right", "hover_wire_guides_left", "hover_guide_wire_right",
        "hover_guide_wire_left", "hover_red_door_button"}},
      {"kestor_comp_front", 2s, "FrontDone", "5_front", 0.5f, variant_.frontHovers},
      {"kestor_comp_back", 0s, "BackDone", "6_back", 0.3f, {"hover_back"}},
      {"kestor_comp_door", 15s, "DoorFunctionsDone", "7_door_functions", 0.05f,
       {"hover_door_switch", "hover_red_door_button"}},
      {"kestor_comp_traction", 5s, "TractionHoistDone", "8_traction hoist", 0.5f,
       {"hover_traction_hoist"}, "TractionHoiseDone"},
      {"kestor_comp_safety", 0s, "SafetyGrippingDone", "9_safety_gripping_device", 0.5f,
       {"hover_safety_gripping_device"}},
      {"kestor_comp_usercontrol", 0s, "UserControlBoxDone", "9_2_user_control_box", 0.5f,
       {"hover_user_control"}},
      {"kestor_comp_eletrict", 0s, "EletricControlBoxDone", "10_electrical_control_box", 0.3f,
       {"hover_electrical_control_box"}},
      {"kestor_comp_manual", 0s, "ManualDone", "11_manual", 0.5f, {"hover_manual"}},
      {"kestor_comp_suspen", 0s, "SuspensionBeamDone", "12_suspension_beam", 0.2f,
       {"hover_suspension_beam"}},
      {"kestor_comp_guide", 15s, "GuideWiresDone", "13_guide_wires", 0.06f,
       {"hover_guide_wire_right", "hover_guide_wire_left", "hover_tension_system", "hover_coil"}},
      {"kestor_comp_drive", 15s, "DriveWireDone", "14_drive_and_safety_wire", 0.06f,
       {"hover_contra_weight", "hover_spring_in_suspension", "hover_drive_safety_wire"}},
      {"kestor_comp_emergency", 5s, "EmergencyStopDone", "15_emergency_stop", 0.3f,
       {"hover_emergency_stop"}},
      {"kestor_comp_bottom_stop", 0s, "BottonStopDone", "16_bottom_stop", 0.5f,
       {"hover_bottom_lift_area"}},
      {"kestor_comp_manual_descent", 5s, "ManualDescentDone", "17_manual_descend", 0.15f,
       {"hover_manual_decent"}},
      {"kestor_comp_automatic_op", variant_.automaticOperationWait, "AutomaticOperationsDone",
       "18_automatic_operation", 0.3f, {"hover_stick_auto_descend"}},
      {"kestor_comp_door_switches", 8s, "DoorSwitchesDone", "20_access_lock_systems", 0.2f,
       {"hover_door_switch"}},
  };
  // clang-format on

  std::string trigger = "start";
  // Trace for the base variant: the spine is visited on "start" with layer 10, the top on
  // "SpineDone" with 20, the bottom on "RevisionTopDone" with 30, since the top has a box. The
  // twentieth stop gets layer 200.
  int layer = 0;
  for (const Stop& stop : stops) {
    // The last stop's step is added after the loop under the final marker, with its own delay. The
    // address test relies on `stop` being a reference into `stops`; a copy would never match.
    if (&stop != &stops.back()) Steps({stop.done});
    layer += 10;
    Visit(trigger, stop, layer);
    trigger = Past(stop.done);
  }
  // `finalMarker` has to be what Past gives for the last stop. Any other name would be a step that
  // the chain of stops does not lead to.
  Step({variant_.finalMarker}, {.delay = 6s});
}

void KestorTour::DefineClips() {
  using Lift = AnimateAdditiveLift;
  On("start").Play<Lift>("door", {});
  On("BackDone").Play<Lift>("door_functions", {.speed = 0.1f});
  // Through Past the clip waits for the box in the base variant, on
  // "RevisionEletricControlBoxDone", and starts on "EletricControlBoxDone" in the US variant,
  // which has no box there.
  On(Past("EletricControlBoxDone")).Play<Lift>("Open_manual_holder", {.delay = 3s});
  On(Past("BottonStopDone")).Play<Lift>("manual_descend", {.speed = 0.1f, .delay = 4.5s});
  // Both variants have a box at the manual descent, so Past could not tell them apart. The base
  // variant plays this clip after the box, the US variant on the state that also opens it.
  On(variant_.closeAndOpen).Play<Lift>("close_and_open", {.speed = 0.2f, .delay = 1s});
  On(Past("AutomaticOperationsDone")).Play<Lift>("close_doors", {.speed = 0.5f, .delay = 2s});
  On(Past("SafetyGrippingDone"))
      .Play<Lift>("user_control_inside_outside", {.speed = 0.1f, .delay = 2s});

  // The gallery gives way whenever the camera needs to see under the car.
  using Gallery = AnimateAdditiveGallery;
  // The gallery is hidden for the first nine stops, shown from the user control box to the
  // suspension beam, then hidden again.
  On("start").Hide<Gallery>();
  On(Past("SafetyGrippingDone")).Show<Gallery>();
  On("SuspensionBeamDone").Hide<Gallery>();
  // The prefixed name is written out, which works because both revision maps contain
  // "ManualDescentDone". A variant without that entry would never play this clip.
  On("RevisionManualDescentDone")
      .Play<Gallery>("auto_up_components_kestor", {.speed = 0.1f, .delay = 2s, .enabled = 1});
}

// With no entry in the map the state passes through unchanged: "BackDone" stays "BackDone" in both
// variants, while "BottomDone" gains the prefix in the base variant only.
std::string KestorTour::Past(const std::string& done) const {
  return variant_.revisions.contains(done) ? "Revision" + done : done;
}

void KestorTour::Broadcast(const std::string& name) {
  Notify<ComponentsV, AnimateAdditiveGallery, AnimateAdditiveLift, AnimateCamera, Highlight,
         RevisionBox>(name);
}

}  // namespace lift
