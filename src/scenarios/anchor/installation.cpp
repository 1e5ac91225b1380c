/*
 * Runs an exercise in which the trainee may choose the order of the rungs and of the plugs.
 * MapName turns a sound choice, such as AddTopPlug, into the next open numbered step and notes the
 * choice under the phase's entry. OnAccepted then files that choice under the step's name, where
 * WasMade finds it later. Broadcast translates the step back, so the players of the parts hear the
 * choice while the chime, the help and the questions hear the step.
 */
#include "scenarios/anchor/installation.h"

#include <algorithm>

#include "core/text_util.h"
#include "scenarios/notify.h"

namespace lift {
namespace {

/// Steps that are completed, in turn, by as many different choices.
struct Phase {
  /// The entry of the state list that holds the latest choice.
  std::string entry;
  // In the order in which they are filled. MapName hands out the first one that is not done.
  StateNames steps;
  // As many as there are steps. MapName relies on this when it looks for an open step without
  // testing that it found one.
  StateNames choices;

  bool HasStep(const std::string& name) const { return std::ranges::count(steps, name) > 0; }
  bool Offers(const std::string& name) const { return std::ranges::count(choices, name) > 0; }
  // Counts a choice only if a done step holds it. With AddPlug1 done and holding AddBottomPlug,
  // that choice was made and AddTopPlug was not.
  bool WasMade(const std::string& choice) const {
    States& states = States::Instance();
    return std::ranges::any_of(steps, [&](const std::string& step) {
      return states.GetExersiciseValue(step) && states.GetStateValue(step) == choice;
    });
  }
  /// The choice behind an accepted step of this phase; any other name stands for itself.
  std::string ChoiceOf(const std::string& name) const {
    // The entry holds just the latest choice, so this is right for the step that has now been
    // accepted, not for earlier ones. Those keep their choice under their own name.
    return HasStep(name) ? States::Instance().GetStateValue(entry) : name;
  }
};

const Phase kRungs{"Runge", {"AddRunge1", "AddRunge2"}, {"AddTopRunge", "AddBottomRunge"}};
const Phase kPlugs{"Plug",
                   {"AddPlug1", "AddPlug2", "AddPlug3", "AddPlug4"},
                   {"AddTopPlug", "AddBottomPlug", "HammerTopPlug", "HammerBottomPlug"}};

// The holes are judged apart: a plug in the top hole does not allow a blow on the bottom one.
bool StrikesEmptyHole(const std::string& choice) {
  return (choice == "HammerTopPlug" && !kPlugs.WasMade("AddTopPlug")) ||
         (choice == "HammerBottomPlug" && !kPlugs.WasMade("AddBottomPlug"));
}

constexpr Cue::Zooming kCloseUp{.distance = 0.2f, .hold = 1s, .zoomTime = 30};

}  // namespace

SimAPInstallation::SimAPInstallation()
    : Scenario({.testPool = "anchor_installation_test",
                .questionBank = "anchor_installation_knowledge",
                .helpFixedOn = true,
                .choices = true,
                .finishDelay = 11s,
                .wrongStep = ScenarioOptions::WrongStep::MessageAndPopupClose,
                .entryLog = "PreT: ",
                .nameLog = "PostT: "}) {}

void SimAPInstallation::OnOpening(bool testPending) {
  if (testPending) Idle<AnimateCamera>("idle");
}

// Cues on step names hold what is the same whichever part was chosen. What depends on the part
// hangs on the choice names in DefineChoices.
void SimAPInstallation::DefineExercise() {
  DefinePopups();
  DefineSteps();

  // Either rung may come first, so the hint marks both.
  On("start").Help("ap_inst_add_runge").Hint({"hover_runge_bottom", "hover_runge_top"});
  // The help text stays, because the second rung is still to be added.
  On("AddRunge1").Chime();
  On("AddRunge2").Chime().Help("ap_inst_add_ap", 4.5s).Hint({"hover_anchor"});
  On("AddAnchorPoint")
      .Chime()
      .Help("ap_inst_hammer_ap", 2s)
      .Hint({"hover_anchor"})
      .CrossFade<AnimateAnchorPoint>("anchor1")
      .CrossFade<AnimateLadder>("hover_anchor");
  // The name is no step of kRungs or kPlugs, so Broadcast passes it unchanged to the hammer and
  // the zoom, which otherwise hear plug choices.
  On("HammerAnchorPoint")
      .Chime()
      .Help("ap_inst_add_plugs", 6.5s)
      .Hint({"hover_hole", "hover_hole_bottom"})
      .CrossFade<AnimateAnchorPoint>("anchor2", 2s)
      .CrossFade<AnimateHammer>("anchor", 3s)
      .Zoom("ZoomAnchor", kCloseUp);
  OnAny({"AddPlug1", "AddPlug2", "AddPlug3"}).Chime();
  // The question is the one named AddPlug4, and its answer sends AddPlug42, the last step.
  On("AddPlug4").Chime().HideHelp().Ask(6s, "AddPlug42");
  DefineChoices();

  Idle<AnimateCamera>("idle");
  On("AddPlug42")
      .Act<AnimateCamera>("MoveCamFinished", "anchorpoint",
                          {.layer = 10, .delay = 0.5s, .weight = 30, .fade = 0.1f});
}

// The order of the calls is the order of the steps. The error texts stand at the points where the
// trainee could move on too early, as with AddAnchorPoint after the rungs.
void SimAPInstallation::DefineSteps() {
  Steps({"AddRunge1"});
  Step({"AddRunge2"}, {.error = Localised("ap_inst_runge_forgot")});
  Step({"AddAnchorPoint"}, {.error = Localised("ap_inst_anchor_forgot")});
  Step({"HammerAnchorPoint"}, {.error = Localised("ap_inst_hammer_anchor_forgot")});
  Steps({"AddPlug1", "AddPlug2", "AddPlug3"});
  Step({"AddPlug4"}, {.error = Localised("ap_inst_hammer_anchor_forgot")});
  Step({"AddPlug42"}, {.delay = 8s});
}

// The second name in a slot is the state that picking it sends. For rungs and plugs it is a
// choice, which goes through MapName before it counts as a step.
void SimAPInstallation::DefinePopups() {
  // Choose takes exactly three slots, so this fills those that offer nothing.
  const Cue::Choice none{"empty", "empty"};
  const Cue::Choice hang{"anchor_anchorpoint", "AddAnchorPoint"};
  const Cue::Choice strike{"anchor_hammer1", "HammerAnchorPoint"};
  // Both anchor popups offer the same slots. The marked one moves from hanging in slot 0 to
  // striking in slot 2 once the anchor point is in place; MapName picks the popup.
  On("click_anchor1").Choose({hang, none, strike}, 0);
  On("click_anchor2").Choose({hang, none, strike}, 2);
  On("click_hole")
      .Choose({{{"anchor_plug", "AddTopPlug"}, none, {"anchor_hammer2", "HammerTopPlug"}}}, 0);
  On("click_hole_bottom")
      .Choose({{{"anchor_plug", "AddBottomPlug"}, none, {"anchor_hammer2", "HammerBottomPlug"}}},
              0);
  On("click_runge_top").Choose({none, {"anchor_runge", "AddTopRunge"}, none}, 1);
  On("click_runge_bottom").Choose({none, {"anchor_runge", "AddBottomRunge"}, none}, 1);
}

// Keep the plugs' first clip before the second, as some cross-fade players hand out their layers
// in the order of the calls. The hammer got its first clip in DefineExercise.
void SimAPInstallation::DefineChoices() {
  On("AddBottomRunge").CrossFade<AnimateRunge1>("runge_bottom");
  On("AddTopRunge").CrossFade<AnimateRunge2>("runge_top");
  On("AddTopPlug").CrossFade<AnimatePlug1>("plug_top1");
  On("HammerTopPlug")
      .CrossFade<AnimatePlug1>("plug_top2")
      .CrossFade<AnimateHammer>("plug_top")
      .Zoom("ZoomTopPlug", kCloseUp);
  On("AddBottomPlug").CrossFade<AnimatePlug2>("plug_bottom1");
  On("HammerBottomPlug")
      .CrossFade<AnimatePlug2>("plug_bottom2")
      .CrossFade<AnimateHammer>("plug_bottom")
      .Zoom("ZoomBottomPlug", kCloseUp);
}

// If AddBottomRunge is picked first, the entry Runge becomes AddBottomRunge and the result is
// AddRunge1. Picked again, it was already made, so it keeps its name.
std::string SimAPInstallation::MapName(const std::string& name) {
  if (name == "click_anchor") return IsDone("AddAnchorPoint") ? "click_anchor2" : "click_anchor1";
  for (const Phase* phase : {&kRungs, &kPlugs}) {
    if (!phase->Offers(name) || phase->WasMade(name) || StrikesEmptyHole(name)) continue;
    // Must come before the step is accepted, since ChoiceOf reads the entry in OnAccepted and in
    // Broadcast.
    States::Instance().PushState(phase->entry, name);
    // With as many choices as steps, one that was not made yet always finds an open step.
    return *std::ranges::find_if_not(phase->steps, IsDone);
  }
  return name;
}

// MapName renames a sound choice, so a name that is still a choice was refused there: it was made
// before, or it strikes a hole without a plug.
bool SimAPInstallation::IsMistake(const std::string& name) const {
  return kRungs.Offers(name) || kPlugs.Offers(name);
}

void SimAPInstallation::OnAccepted(const std::string& name) {
  for (const Phase* phase : {&kRungs, &kPlugs}) {
    // WasMade depends on this record. Without it the same rung could fill both steps, and no
    // hammer blow would find its plug.
    if (phase->HasStep(name)) States::Instance().PushState(name, phase->ChoiceOf(name));
  }
  // The rungs stay until both are in. The anchor stays until the blow, because it is clicked
  // twice: to hang it and to strike it.
  if (name == "AddRunge2") Retire({"click_runge_bottom", "click_runge_top"});
  if (name == "HammerAnchorPoint") Retire({"click_anchor"});
}

// After AddTopPlug was picked as the first plug, the chime hears AddPlug1 and AnimatePlug1 hears
// AddTopPlug. A name outside both phases reaches the listeners unchanged.
void SimAPInstallation::Broadcast(const std::string& name) {
  const std::string rung = kRungs.ChoiceOf(name);
  const std::string plug = kPlugs.ChoiceOf(name);
  Notify<MoveCamera, ClickIcon>(name);
  Notify<ZoomOnClick>(plug);
  Notify<CorrectAlert, HelpImage>(name);
  Notify<AnimatePlug1, AnimatePlug2>(plug);
  Notify<AnimateRunge1, AnimateRunge2>(rung);
  Notify<AnimateAnchorPoint, AnimateCamera>(name);
  Notify<AnimateHammer>(plug);
  Notify<AnimateLadder, Highlight2, KnowledgeTest>(name);
}

}  // namespace lift
