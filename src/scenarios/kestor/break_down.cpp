/*
 * Builds the breakdown exercise that both Kestor variants share, as a list of expected steps plus
 * cues that react to state names. A cue can send a further state, for instance from a camera
 * flight, and other cues hang on that state, so control runs from name to name rather than from
 * call to call. Several `On` calls for one state add up, which lets this class and its variants
 * attach effects to the same step. `us_` picks between two timings or state names through
 * `Either`.
 */
#include "scenarios/kestor/break_down.h"

#include "scenarios/notify.h"

namespace lift {

KestorBreakDown::KestorBreakDown(Variant variant)
    : RescueScenario({.testPool = "kestor_breakdown_test",
                      .entryLog = variant == Variant::Base
                                      ? std::optional<std::string>("Received: ")
                                      : std::nullopt}),
      us_(variant == Variant::US) {}

// The call order is the order of the exercise, since the Define methods append their steps behind
// those already there. DefineSecuring and DefineRide are pure virtual in this class, so this must
// not run from its constructor.
void KestorBreakDown::DefineExercise() {
  DefineChoices(TwoHookChoices(), "click_door_switch2");
  Idle<AnimateAdditiveLift2>("break_down_pos");
  On("start").Dialog("break_start_dialog", 0s, "FirstStepDone");
  On("FirstStepDone").Help("break_manual_decend").Hint({"hover_manual_decent"});
  DefineSecuring();
  DefineWayUp();
  DefineWayDown();
  DefineRide();
  // Second press of the door switch; the first, "click_door_switch1", opens the way up. Both
  // variants end on this step, so it is appended after DefineRide.
  Step({"click_door_switch2"}, {.delay = 5s});
  On("click_door_switch2").HideHelp().Play<AnimateAdditiveLift2>("door2", {.speed = 0.5f});
}

void KestorBreakDown::DefineWayUp() {
  Steps({"click_door_switch1", "AttachRight1", "click_anchor point_lift1", "AttachRight2",
         "AttachFall1", "AttachLeft2", "ClimbUp", "AttachRight3", "AttachFall2"});
  On("click_door_switch1")
      .Chime()
      .Play<AnimateAdditiveLift2>("door", {.speed = 0.5f})
      .Act<AnimateWorker>("door_opened", "idle_door_opened",
                          {.layer = 10, .delay = Either(2.8s, 2.2s)})
      .Fly("CameraLadder", Either(2.7s, 2s), "MoveToCameraAnchorPoint")
      .Help("break_hook_right_front", Either(9s, 4s))
      .Hint({"hover_ladder"});
  // No fade-in: one that outlasted the clip would keep the hand from ever reaching the anchor.
  On("AttachRight1")
      .Chime()
      .Act<AnimateWorker>("AttachHook1", "30_70_attach_hook2_ladder", {.layer = 20, .delay = 1s})
      .Fly("CameraAnchorPoint", Either(8s, 3s),
           Either("MoveToCameraAnchorPoint1", "MoveToCameraAnchorPoint"))
      .Help("break_hook_left_front", Either(9s, 8s))
      .Hint({"hover_anchor point_lift"});
  // MapName adds the count: the first click on the anchor point arrives as "click_anchor
  // point_lift1", the next, on the way down, as "click_anchor point_lift2". The space belongs to
  // the name.
  On("click_anchor point_lift1")
      .Chime()
      .Act<AnimateWorker>("AttachHook2", "30_80_move_hook1", {.layer = 30, .delay = 1s})
      .Fly("CameraLadder", 2s, Either("MoveToCameraAnchorPoint2", "MoveToCameraAnchorPoint"))
      .Help("break_hook_right_front2", Either(12.5s, 10s))
      .Hint({"hover_ladder"});
  On("AttachRight2")
      .Chime()
      .Act<AnimateWorker>("DetachHook1", "30_110_detach_hook2", {.layer = 40, .delay = 1s})
      .Help("break_slider1", Either(9s, 8s))
      .Hint({"hover_ladder"});
  On("AttachFall1")
      .Chime()
      .Act<AnimateWorker>("AttachFall", "30_130_attach_fall_arest", {.layer = 50, .delay = 1s})
      .Help("break_hool_left_front2", 4s)
      .Hint({"hover_ladder"});
  On("AttachLeft2")
      .Chime()
      .Act<AnimateWorker>("DetachLeft2", "30_140_detach_hook1", {.layer = 60, .delay = 1s})
      .Help("break_climb_up", 5s)
      .Hint({"hover_ladder"});
  On("ClimbUp")
      .Chime()
      .Fly("CameraInsideMan", 1s, "MoveToCameraInsideMan")
      .Help("break_attach_anchor_point", Either(12s, 9s))
      .Hint({"hover_ladder"});
  // The climb hangs on the state of the flight that "ClimbUp" starts, not on the step itself, so
  // the clip waits for the camera. Renaming the state in one place only would leave the technician
  // on the ladder.
  On("MoveToCameraInsideMan")
      .Act<AnimateWorker>("ClimbUp", "30_150_climb_up_ladder", {.layer = 70});
  On("AttachRight3").Chime();
  // The base variant puts a revision box between the step and the clip: "AttachRight3", box,
  // "revision_AttachRight3", clip. The US variant has no box here, so the cue below listens to
  // "AttachRight3" directly.
  if (!us_) {
    On("AttachRight3")
        .HideHelp()
        .Revise(0.5s, "revision_AttachRight3", {{"break_slider2_rev1", "106", ""}});
  }
  On(Either("revision_AttachRight3", "AttachRight3"))
      .Act<AnimateWorker>("AttachRight3", "30_160_attach_hook1_ladder", {.layer = 80, .delay = 1s})
      .Fly("CameraAttachHookUpside", Either(3s, 1s), "MoveToCameraAttachHookUpside")
      .Help("break_slider2", Either(5s, 4s))
      .Hint({"hover_ladder"});
  On("AttachFall2")
      .Chime()
      .Act<AnimateWorker>("DetatchFall2", "30_170_detach_fall_arest", {.layer = 90, .delay = 5s})
      .Blend<AnimateSwingGate>("swing_gate", {.time = 2s, .delay = 8s, .backAfter = 2s})
      .Fly("CameraFallArrestUpside", Either(2s, 1s), "MoveToCameraFallArrestUpside")
      .Help("break_obstacle", Either(11s, 8s))
      .Hint({"hover_obstacle"});
  On("MoveToCameraFallArrestUpside").Fly("CameraMainTop", Either(3s, 2.8s), "MoveToCameraMainTop");
}

void KestorBreakDown::DefineWayDown() {
  Steps({"click_obstacle", "AttachFall3", "AttachRight6", "ClimbDown", "AttachRight7",
         "AttachFall4", "AttachRight8", "AttachLeft3", "click_anchor point_lift2", "AttachRight9"});
  // Flies to the same camera as "AttachFall2" but reports a state ending in "2". With the earlier
  // name, the cue that flies on to "CameraMainTop" would fire again.
  On("click_obstacle")
      .Chime()
      .Act<AnimateWorker>("MoveToObject", "30_185_attach_hook1_ladder",
                          {.layer = 100, .delay = 2.5s})
      .Fly("CameraFallArrestUpside", 2s, "MoveToCameraFallArrestUpside2")
      .Help("break_slider3", Either(6s, 1s))
      .Hint({"hover_ladder"});
  // This method sets up the obstacle before the shared descent and the last three hooks after it.
  // Its own clips use layer 100 before that call and 180 to 190 after it.
  DefineTwoHookDescent(/*leavingFade=*/1);
  On("AttachLeft3")
      .Chime()
      .Act<AnimateWorker>("AttachLeft3", "30_260_move_hook1_ladder", {.layer = 180, .delay = 1s})
      .Fly("CameraAnchorPoint2", 6s, Either("MoveToCameraAnchorPoint4", "MoveToCameraAnchorPoint"))
      .Help("break_attach_hook_left51", Either(11s, 9s))
      .Hint({"hover_anchor point_lift"});
  On("click_anchor point_lift2")
      .Chime()
      .Act<AnimateWorker>("AttachAnchor", "attach_anchorpoint", {.layer = 180, .delay = 1s})
      .Fly("CameraLadder2", 2s, "MoveToCameraLadder2")
      .Help("break_attach_hook_right5", 7s)
      .Hint({"hover_ladder"});
  On("AttachRight9")
      .Chime()
      .Act<AnimateWorker>("AttachRight9", "30_290_detach_hook2", {.layer = 190, .delay = 1s});
  // The flight that sends this state is defined in both versions of DefineRide, on "AttachRight9".
  // They use different cameras but must keep this name, or the doors stay open.
  On("MoveToCameraMainLift3").Play<AnimateAdditiveLift2>("close_doors", {.speed = 0.5f});
}

// Counts the controls that both variants number. An override handles its own extra control first
// and passes the other names on to here.
std::string KestorBreakDown::MapName(const std::string& name) {
  if (name == "click_up_button" || name == "click_anchor point_lift" ||
      name == "click_emergency_stop" || name == "click_door_switch") {
    return Numbered(name);
  }
  return RescueScenario::MapName(name);
}

}  // namespace lift
