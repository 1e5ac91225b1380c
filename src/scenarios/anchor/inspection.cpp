/*
 * Builds an exercise from a table of checks, in which the trainee touches one part after another.
 * DefineExercise turns a table row into a step, a help text with a hint, and a chime with a
 * picture. The help for a check hangs on the touch before it, so the order of the table is the
 * order of the exercise. After the last touch comes a question, whose return state is the final
 * step.
 */
#include "scenarios/anchor/inspection.h"

#include "scenarios/notify.h"

namespace lift {
namespace {

// One row of the table. The touch is both the name of the step and the state that brings up the
// help for the next row.
struct Check {
  std::string touch;
  /// The help text and the hint that lead to the touch.
  std::string help;
  // The object that pulses when a hint is asked for, as opposed to the one that is touched.
  std::string hover;
  /// The faulty and the sound part, shown after it.
  std::string picture;
};

// clang-format off
const std::vector<Check> kChecks = {
    {"click_ladder_inspect", "ap_insp_ladder",
     "hover_ladder_inspect", "anchor_ladder_wrong_correct"},
    {"click_runge_top_inspect", "ap_insp_top_runge",
     "hover_runge_top_inspect", "anchor_runge_top_wrong_correct"},
    {"click_runge_bottom_inspect", "ap_insp_bottom_runge",
     "hover_runge_bottom_inspect", "anchor_runge_bottom_wrong_correct"},
    {"click_anchor_bottom_inspect", "ap_insp_anchor_point",
     "hover_anchor_bottom_inspect", "anchor_anchor_wrong_correct"},
    {"click_text_inspect", "ap_insp_text",
     "hover_text_inspect", "anchor_scratch_wrong_correct"},
    {"click_plug_top_inspect", "ap_insp_top_plug",
     "hover_plug_top_inspect", "anchor_plug_top_wrong_correct"},
    {"click_plug_bottom_inspect", "ap_insp_bottom_plug",
     "hover_plug_bottom_inspect", "anchor_plug_bottom_wrong_correct"},
    {"click_approval_sticker", "ap_insp_approval",
     "hover_approval_sticker", "inspection_torvel"},
};
// clang-format on

}  // namespace

SimAPInspection::SimAPInspection()
    : Scenario({.testPool = "anchor_inspection_test",
                .questionBank = "anchor_inspection_knowledge",
                .hooks = ScenarioOptions::When::Always,
                .broadcast = ScenarioOptions::When::Always,
                .finishDelay = 2s,
                .entryLog = "PreT: ",
                .nameLog = std::nullopt}) {}

// DefineExercise gives the camera the same idle clip. This covers the time when a test is still
// pending.
void SimAPInspection::OnOpening(bool testPending) {
  if (testPending) Idle<AnimateCamera>("idle");
}

void SimAPInspection::DefineExercise() {
  // The state that the next help waits for: "start" for the first check, then the touch of the
  // check before.
  std::string before = "start";
  for (const Check& check : kChecks) {
    Step({check.touch}, {});
    // The picture of the previous check comes after 1 s and stays for 5 s, so a help text at 6 s
    // takes over as it goes. The first check has no picture before it and waits 8.5 s.
    On(before).Help(check.help, before == "start" ? 8.5s : 6s).Hint({check.hover});
    On(check.touch).Chime().Picture(check.picture, 1s, 5s, {0, 0});
    before = check.touch;
  }
  Step({"quest_click_approval_sticker2"}, {.delay = 2s});
  // This name must stay that of the last row in the table, because it ends the chain of help
  // texts. The question at 7 s leaves the last picture its time, which is up at 6 s.
  On("click_approval_sticker").HideHelp().Ask(7s, "quest_click_approval_sticker2");

  // The poses the parts take from the start. AnimateRunge1 has the bottom rung and AnimateRunge2
  // the top one.
  On("start")
      .CrossFade<AnimateRunge1>("runge_bottom_inspect")
      .CrossFade<AnimateRunge2>("runge_top_inspect")
      .CrossFade<AnimateAnchorPoint>("anchor_inspect")
      .CrossFade<AnimatePlug1>("plug_top_inspect")
      .CrossFade<AnimatePlug2>("plug_bottom_inspect")
      .CrossFade<AnimateLadder>("hover_anchor");
  Idle<AnimateCamera>("idle");
  // EndTest is neither a step nor a return state of the cues here. At a fade of 0.1 the camera
  // clip runs for 10 s after its delay of 2 s.
  On("EndTest").Act<AnimateCamera>("MoveCamFinished", "anchorpoint",
                                   {.layer = 10, .delay = 2s, .weight = 30, .fade = 0.1f});
}

void SimAPInspection::OnAccepted(const std::string& name) {
  // The ladder is the one part whose touch and hover objects are retired once its check is
  // accepted.
  if (name == "click_ladder_inspect") Retire({"click_ladder_inspect", "hover_ladder_inspect"});
}

void SimAPInspection::Broadcast(const std::string& name) {
  Notify<MoveCamera, ZoomOnClick, CorrectAlert, AnimatePlug1, AnimatePlug2, AnimateRunge1,
         AnimateRunge2, AnimateAnchorPoint, AnimateCamera, AnimateLadder>(name);
  // HelpImage takes a flag besides the name, so it is reached by a call of its own. It stands
  // before KnowledgeTest to keep the picture ahead of the question.
  reaction::Reach<HelpImage>(
      [&](HelpImage& picture) { picture.UpdateDisplayImage(name, /*variableImages=*/true); });
  Notify<KnowledgeTest>(name);
}

}  // namespace lift
