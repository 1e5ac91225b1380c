/*
 * Runs a rescue exercise as a chain of names. MapName turns a touched object into the step that is
 * due, and an accepted name passes through OnAccepted and then Broadcast, which sets off the rows
 * hung on it. Those rows play clips, fly the camera and show the help for the next step; where a
 * dialog, question or revision comes between, its own name carries the chain on. The four parts
 * under DefineExercise append to one step table, so they have to run in the order of the exercise.
 */
#include "scenarios/vorn/break_down.h"

#include "scenarios/notify.h"

namespace lift {

namespace {

// The rows stand in the order of the steps they lead to. The number counts from 0 and picks the
// option that belongs to the state at the end of the row: in click_ladder1 it is 1, so hook_left
// gives AttachHookLeft1. That state has to match a step below letter for letter.
std::vector<LadderChoice> Choices() {
  const std::string slider = "hook_fall_arrest";
  return {
      {"click_ladder1", {"hook_wrong2", "hook_left", "climb_up"}, 1, "AttachHookLeft1"},
      {"click_ladder2", {slider, "climb_up", "hook_left"}, 0, "AttachFall1"},
      {"click_ladder3", {"hook_right_back", slider, "climb_up"}, 0, "DeattachHook1"},
      {"click_ladder4", {slider, "climb_up", "hook_right"}, 1, "ClimbUp"},
      {"click_ladder5",
       {"hook_wrong", "hook_left", "hook_left_anchorpoint"},
       2,
       "AttachHookRight1"},
      {"click_ladder6", {slider, "hook_right", "hook_left"}, 0, "DeattachFall1"},
      {"click_ladder7", {"hook_wrong", "hook_right", "hook_right_anchorpoint"}, 2, "DeattachHook2"},
      {"click_ladder8", {"hook_right_anchorpoint", slider, "hook_right"}, 0, "AttachHookLeft2"},
      {"click_ladder9", {"hook_right", slider, "hook_left_anchorpoint2"}, 1, "AttachFall3"},
      {"click_ladder10", {"climb_up", "hook_right", "hook_left_anchorpoint"}, 2, "DeattachHook3"},
      {"click_ladder11", {"climb_down", slider, "hook_right_anchorpoint_back"}, 0, "ClimbDown"},
      {"click_ladder12", {slider, "hook_right_back", "hook_wrong"}, 1, "AttachHookRight2"},
      {"click_ladder13", {slider, "climb_down", "hook_wrong"}, 0, "DeattachFall4"},
      {"click_ladder14", {"hook_left", slider, "hook_wrong"}, 0, "DeattachHook4"},
  };
}

/// Appends steps in the long form, which tags no scene object and names video 0.
void UntaggedSteps(const StateNames& names) {
  // Each name goes into a list of its own, so three names make three steps in a row, not one step
  // with three ways to complete it.
  for (const std::string& name : names) {
    States::Instance().InitExerciseState({name}, States::CheckCon::NotCritical, "", "", 0, 0);
  }
}

}  // namespace

// The broadcast has to go out without help too, because rows played through it send names such as
// quest_click_manual_decent, without which the next rows are not set off. Help texts and hooks are
// left at WithHelp.
SimVORNBreakDown::SimVORNBreakDown()
    : RescueScenario({.testPool = "vorn_breakdown_test",
                      .questionBank = "vorn_breakdown_knowledge",
                      .broadcast = ScenarioOptions::When::Always}) {}

void SimVORNBreakDown::DefineExercise() {
  DefineChoices(Choices(), "click_doors2");
  Idle<AnimateAdditiveLift2>("break_down_pos");
  Idle<AnimateAdditiveGallery>("idle");
  DefineSecuring();
  DefineWayUp();
  DefineWayDown();
  DefineRide();
}

// Runs from start to the dialog that sends SecondStepDone. The quest_ and revision_ names are no
// steps; they set off rows, so the text for the emergency stop waits for quest_click_manual_decent
// and does not come with the click before it.
void SimVORNBreakDown::DefineSecuring() {
  Steps({"click_manual_decent", "click_emergency_stop1", "click_anchor_point_lift1",
         "click_guard_locking_switch", "click_trap_key1"});
  // Layer 5 is the lowest that a worker clip gets. Each later one takes a higher layer, from 10
  // for TrapKey up to 180 for TrapKey2, so a clip added between two others needs a number between
  // theirs.
  On("start")
      .Play<AnimateAdditiveLift2>("close_door", {.speed = 5})
      .Clip<AnimateWorker>("Start", "idle", /*delay=*/1.f, /*additive=*/false, /*layer=*/5)
      .Dialog("vorn_break_start_dialog", 0s, "FirstStepDone");
  On("FirstStepDone").Help("vorn_break_manual_decent").Hint({"hover_manual_decent"});
  On("click_manual_decent")
      .Chime()
      .Play<AnimateAdditiveLift2>("manual_descend2", {.speed = 0.3f, .delay = 0.02s})
      .Ask(8s, "quest_click_manual_decent");
  On("quest_click_manual_decent")
      .Fly("CameraEmergencyStop", 2s, "MoveToCameraEmergencyStop")
      .Help("vorn_break_emergency_stop1", 7s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop1")
      .Chime()
      .Play<AnimateAdditiveLift2>("100_190_emergency_stop", {.speed = 0.8f})
      .Ask(4s, "quest_click_emergency_stop1");
  On("quest_click_emergency_stop1")
      .Fly("CameraManualDescentHook", 2s, "MoveToCameraManualDescentHook")
      .Help("vorn_break_anchor_point_lift1", 7s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor_point_lift1")
      .Chime()
      .Fly("CameraDoorLocking", 2s, "MoveToCameraDoorLocking")
      .Help("vorn_break_doors1", 7s)
      .Hint({"hover_guard_locking_switch"});
  // The help text is hidden because a revision comes next, and the text for the trap key waits
  // until that has sent revision_locking_switch.
  On("click_guard_locking_switch")
      .Chime()
      .HideHelp()
      .Play<AnimateAdditiveLift2>("door", {.speed = 0.5f})
      .Revise(3s, "revision_locking_switch",
              {{"vorn_break_doors1_rev", "vorn_guardlockingswitch", ""}});
  On("revision_locking_switch")
      .Fly("CameraEmergencyStop", 2s, "MoveToCameraEmergencyStop2")
      .Help("vorn_break_trap_key1", 7s)
      .Hint({"hover_trap_key"});
  On("click_trap_key1")
      .Chime()
      .HideHelp()
      .Act<AnimateWorker>("TrapKey", "130_60_detach_trap_key", {.layer = 10, .fade = 0.3f})
      .Play<AnimateAdditiveLift2>("130_60_detach_trap_key", {.speed = 0.41096f, .delay = 1.4667s})
      .Dialog("vorn_break_middle_dialog", 5s, "SecondStepDone");
}

void SimVORNBreakDown::DefineWayUp() {
  // The order keeps the worker attached throughout: the hook goes on the ladder before
  // click_anchor_point_lift2 takes the other off the lift, and AttachFall1 comes before
  // DeattachHook1. At the top, AttachHookRight1 likewise comes before DeattachFall1.
  UntaggedSteps({"AttachHookLeft1", "click_anchor_point_lift2", "AttachFall1"});
  Steps({"DeattachHook1", "ClimbUp", "AttachHookRight1", "DeattachFall1", "DeattachHook2"});
  On("SecondStepDone")
      .Fly("CameraOutsideLift", 2s, "MoveToCameraOutsideLift")
      .Help("vorn_break_AttachHookLeft1", 9s)
      .Hint({"hover_ladder"});
  On("AttachHookLeft1")
      .Chime()
      .Act<AnimateWorker>("AttachToLadder1", "130_70_attach_hook2_ladder",
                          {.layer = 20, .delay = 1s, .fade = 0.5f})
      .Fly("CameraManualDescentHook", 9.5s, "MoveToCameraManualDescentHook2")
      .Help("vorn_break_anchor_point_lift2", 13s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor_point_lift2")
      .Chime()
      .Act<AnimateWorker>("DetachFromLift", "130_90_detach_hook1",
                          {.layer = 30, .delay = 2s, .fade = 0.3f})
      .Fly("CameraOutsideLift", 5s, "MoveToCameraOutsideLift2")
      .Help("vorn_break_AttachFall1", 12s)
      .Hint({"hover_ladder"});
  On("AttachFall1")
      .Chime()
      .Act<AnimateWorker>("AttachFallArrest", "130_110_attach_fall_arest",
                          {.layer = 40, .delay = 1s, .fade = 0.3f})
      .Fly("CameraFirstPerson", 0s, "MoveToCameraFirstPerson")
      .Help("vorn_break_DeattachHook1", 6s)
      .Hint({"hover_ladder"});
  On("DeattachHook1")
      .Chime()
      .Act<AnimateWorker>("DeattachFromLadder2", "130_120_detach_hook2",
                          {.layer = 50, .delay = 1s, .fade = 0.3f})
      .Help("vorn_break_ClimbUp", 6s)
      .Hint({"hover_ladder"});
  On("ClimbUp")
      .Chime()
      .Act<AnimateWorker>("ClimbUp", "130_150_climb_up_ladder",
                          {.layer = 60, .delay = 3.5s, .fade = 0.3f})
      .Help("vorn_break_AttachHookRight1", 9s)
      .Hint({"hover_ladder"});
  On("AttachHookRight1")
      .Chime()
      .Act<AnimateWorker>("AttachToLadderTop", "130_160_attach_hook1_ladder",
                          {.layer = 70, .delay = 1s, .fade = 0.3f})
      .Help("vorn_break_DeattachFall1", 8s)
      .Hint({"hover_ladder"});
  On("DeattachFall1")
      .Chime()
      .Act<AnimateWorker>("DeattachFallTop", "130_170_detach_fall_arest",
                          {.layer = 80, .delay = 1s, .fade = 0.3f})
      .Play<AnimateAdditiveGallery>("open_swing_gate", {.speed = 0.25f})
      .Fly("CameraObstacle", 6s, "MoveToCameraObstacle")
      .Help("vorn_break_DeattachHook2", 6s)
      .Hint({"hover_ladder"});
  // The last argument of Fly is a name that can set off rows like any other. Here the flight begun
  // by DeattachFall1 closes the gate which that step opened. Flights to the same camera get
  // different names, so a row can be tied to just one of them.
  On("MoveToCameraObstacle").Play<AnimateAdditiveGallery>("close_swing_gate", {.speed = 0.25f});
  On("DeattachHook2")
      .Chime()
      .Act<AnimateWorker>("DetachFromLadderTop", "130_175_detach_hook1_ladder",
                          {.layer = 90, .delay = 1s, .fade = 0.3f})
      .Fly("CameraObstacle2", 2s, "MoveToCameraObstacle2")
      .Help("vorn_break_obstacle", 5s)
      .Hint({"hover_obstacle"});
}

void SimVORNBreakDown::DefineWayDown() {
  Steps({"click_obstacle", "AttachHookLeft2", "AttachFall3", "DeattachHook3", "ClimbDown",
         "AttachHookRight2"});
  // DeattachFall4 takes the long form in the middle of the list, which is why the steps come in
  // three calls. Joining the two Steps calls would move it from its place between AttachHookRight2
  // and click_anchor_point_lift3.
  UntaggedSteps({"DeattachFall4"});
  Steps({"click_anchor_point_lift3", "DeattachHook4"});
  On("click_obstacle").Chime().Help("vorn_break_AttachHookLeft2", 3s).Hint({"hover_ladder"});
  On("AttachHookLeft2")
      .Chime()
      .Act<AnimateWorker>("AttachToLadder2Top", "130_185_attach_hook1_ladder",
                          {.layer = 100, .delay = 1s, .fade = 0.3f})
      .Fly("CameraFirstPersonTop", 5s, "MoveToCameraFirstPersonTop")
      .Help("vorn_break_AttachFall3", 4s)
      .Hint({"hover_ladder"});
  On("AttachFall3")
      .Chime()
      .Act<AnimateWorker>("AttachFallArrestTop", "130_190_attach_fall_arest",
                          {.layer = 110, .delay = 1s, .fade = 0.3f})
      .Help("vorn_break_DeattachHook3", 8s)
      .Hint({"hover_ladder"});
  On("DeattachHook3")
      .Chime()
      .Act<AnimateWorker>("DeattachFromLadderTop2", "130_200_detach_hook1_ladder",
                          {.layer = 120, .delay = 1s, .fade = 0.3f})
      .Help("vorn_break_ClimbDown", 6s)
      .Hint({"hover_ladder"});
  On("ClimbDown")
      .Chime()
      .Act<AnimateWorker>("ClimbDown", "130_210_climb_down_ladder",
                          {.layer = 130, .delay = 1s, .fade = 0.3f})
      .Help("vorn_break_AttachHookRight2", 6.5s)
      .Hint({"hover_ladder"});
  // The way down keeps the same rule as the way up: this hook goes on before DeattachFall4, and
  // the one on the lift before DeattachHook4.
  On("AttachHookRight2")
      .Chime()
      .Act<AnimateWorker>("AttachToLiftBottom1", "130_220_attach_hook1_ladder",
                          {.layer = 140, .delay = 1s, .fade = 0.3f})
      .Help("vorn_break_DeattachFall4", 7s)
      .Hint({"hover_ladder"});
  On("DeattachFall4")
      .Chime()
      .Act<AnimateWorker>("DeatachFallBottom1", "130_230_detach_fall_arest",
                          {.layer = 150, .delay = 1s, .fade = 0.3f})
      .Fly("CameraManualDescentHook", 4s, "MoveToCameraManualDescentHook3")
      .Help("vorn_break_anchor_point_lift3", 6s)
      .Hint({"hover_anchor point_lift"});
  On("click_anchor_point_lift3")
      .Chime()
      .Act<AnimateWorker>("AttahcToLiftBottom", "130_250_attach_hook2_lift_move",
                          {.layer = 160, .delay = 1s, .fade = 0.3f})
      .Fly("CameraOutsideLift", 2s, "MoveToCameraOutsideLift3")
      .Help("vorn_break_DeattachHook4", 12s)
      .Hint({"hover_ladder"});
  // The last ladder step shows no help text. It leads to quest_AttachRight9, which DefineRide
  // picks up for the finishing dialog, so the name has to stay the same in both places.
  On("DeattachHook4")
      .Chime()
      .Act<AnimateWorker>("DetachFromLaddertBottom2", "130_280_detach_hook2",
                          {.layer = 170, .delay = 1s, .fade = 0.3f})
      .Ask(6s, "quest_AttachRight9");
}

void SimVORNBreakDown::DefineRide() {
  Steps({"click_doors2", "click_trap_key2", "click_emergency_stop2", "click_reset",
         "click_up_button"});
  // Unlike the other quest_ names, this one is a step, and the last, so pressing click_up_button
  // alone does not complete the exercise.
  Step({"quest_click_up_button"}, {.delay = 2s});
  On("quest_AttachRight9").Dialog("vorn_break_finish_dialog", 5s, "ThirdStepDone");
  On("ThirdStepDone")
      .Fly("CameraDoor", 2s, "MoveToCameraDoor")
      .Help("vorn_break_doors2", 7.5s)
      .Hint({"hover_door", "hover_door2"});
  On("click_doors2")
      .Chime()
      .HideHelp()
      .Play<AnimateAdditiveLift2>("close_door2", {.speed = 0.3f})
      .Revise(3s, "revision_click_doors2", {{"vorn_break_doors2_rev", "vorn_zk_door", ""}});
  On("revision_click_doors2")
      .Fly("CameraTrapKey", 2s, "MoveToCameraTrapKey")
      .Help("vorn_break_trap_key2", 6s)
      .Hint({"hover_trap_key"});
  On("click_trap_key2")
      .Chime()
      .Act<AnimateWorker>("TrapKey2", "130_285_attach_trap_key", {.layer = 180, .fade = 0.3f})
      .Play<AnimateAdditiveLift2>("130_285_attach_trap_key", {.speed = 0.3614f, .delay = 2.033s})
      .Fly("CameraEmergencyStop", 0s, "CameraEmergencyStop4")
      .Help("vorn_break_emergency_stop2", 7s)
      .Hint({"hover_emergency_stop"});
  On("click_emergency_stop2")
      .Chime()
      .Play<AnimateAdditiveLift2>("100_190_emergency_stop", {.speed = 0.2f, .enabled = 1})
      .Help("vorn_break_reset", 2s)
      .Hint({"hover_reset"});
  On("click_reset").Chime().Help("vorn_break_up_button", 1s).Hint({"hover_up_button"});
  On("click_up_button")
      .Chime()
      .Play<AnimateAdditiveLift2>("130_310_up", {.speed = 0.1f})
      .LampOn(10s)
      .Ask(13s, "quest_click_up_button");
}

// This is the first step and so is due as soon as the exercise starts. Without the gate, a touch
// could complete it while InfoV is still enabled.
bool SimVORNBreakDown::Ignores(const std::string& name) const {
  return name == "click_manual_decent" && InfoV::Instance().Enabled();
}

std::string SimVORNBreakDown::MapName(const std::string& name) {
  // The object's name has a space where the steps have an underscore, so the stem is written out.
  // Three steps share the object: with click_anchor_point_lift1 done and the second not, a touch
  // becomes click_anchor_point_lift2. While InfoV is enabled, the name goes on to RescueScenario
  // unnumbered.
  if (name == "click_anchor point_lift" && !InfoV::Instance().Enabled()) {
    return Numbered("click_anchor_point_lift", 3);
  }
  if (name == "click_door" || name == "click_door2") {
    return IsDone("click_doors2") ? "click_doors4" : "click_doors2";
  }
  // With both trap key steps done, the count of 3 gives click_trap_key3, which is no step here.
  // The emergency stop has the default count of 2 and so stays at click_emergency_stop2.
  if (name == "click_trap_key") return Numbered(name, 3);
  if (name == "click_emergency_stop") return Numbered(name);
  return RescueScenario::MapName(name);
}

void SimVORNBreakDown::OnAccepted(const std::string& name) {
  RescueScenario::OnAccepted(name);
  // The touched object and its hover counterpart both lose their colliders, so neither can be
  // picked again. One that is missing or has no collider is passed over.
  if (name == "click_obstacle") {
    for (const char* part : {"click_obstacle", "hover_obstacle"}) {
      SceneObject* object = TheEngine().FindObject(part);
      if (object && object->collider) object->collider->enabled = false;
    }
  }
  // The ladder cannot be touched while the car is being secured, since the first ladder step comes
  // only after click_trap_key1.
  if (name == "FirstStepDone") SetLadderTouchable(false);
  if (name == "click_trap_key1") SetLadderTouchable(true);
}

void SimVORNBreakDown::Broadcast(const std::string& name) {
  Notify<AnimateAdditiveLift2, AnimateAdditiveGallery, MoveCamera, ClickIcon, CorrectAlert,
         AnimateWorker, InfoV, SwitchLight, KnowledgeTest, RevisionBox>(name);
}

}  // namespace lift
