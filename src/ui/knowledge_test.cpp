/*
 * Asks a question on a state and marks the answer before the module goes on. `UpdateQuestions`
 * clears the last question, fills the form and opens the window after a delay. From there `phase_`
 * leads: ticks offer the Next button while asking, the first press starts the marking, and a press
 * after it closes the window and sends the return state. The ids in `routines_` let a new question
 * stop whatever the old one still has running.
 */
#include "ui/knowledge_test.h"

#include "core/callback.h"
#include "engine/instance.h"
#include "scene/mouse_over_object.h"
#include "ui/help_v.h"
#include "ui/knowledge_check.h"

namespace lift {

namespace {

constexpr Color kCaptionColor{42 / 255.0f, 56 / 255.0f, 79 / 255.0f, 1};
constexpr float kLockedCaptionAlpha = 0.3f;
constexpr float kCheckFadeTime = 0.5f;

}  // namespace

KnowledgeTest* KnowledgeTest::Instance() {
  return FindInstance<KnowledgeTest>(
      Log::Warning,
      "Could not find knowledgetest window, please attach the script to knoweldgetest object and "
      "make sure it is in the scene");
}

KnowledgeTest::KnowledgeTest() : ExpandableItem("KnowledgeTest") {
  Receive("ToggleButton", &KnowledgeTest::ToggleButton);
  Receive("NextButtonClick", &KnowledgeTest::NextButtonClick);
}

void KnowledgeTest::Start() {
  SetActive(true);
  HideInstant();
  Form().OfferNext(false);
}

void KnowledgeTest::AddQuestion(const std::vector<std::string>& states,
                                const std::string& returnstate, float delay) {
  for (const std::string& state : states) {
    // The question is copied from the bank now, so its file must be loaded before this call.
    // Otherwise the row keeps the bank's "No text found" question.
    AddQuestion({state}, KnowledgeCheck::Instance().GetQuestion(state), returnstate, delay);
  }
}

void KnowledgeTest::AddQuestion(const std::vector<std::string>& states, const Question& question,
                                const std::string& returnstate, float delay) {
  for (const std::string& state : states) Log::Info("Adding state: " + state);
  helpQuestions_.Add(states, {question, returnstate, delay});
}

void KnowledgeTest::AddQuestion(const std::vector<std::string>& states, const std::string& question,
                                const std::string& answer1, const std::string& answer2,
                                const std::string& answer3, const std::string& answer4,
                                int correctanswer, const std::string& returnstate, float delay) {
  AddQuestion(states, {"", question, {answer1, answer2, answer3, answer4}, correctanswer},
              returnstate, delay);
}

void KnowledgeTest::UpdateQuestions(const std::string& state) {
  const std::vector<HelpQuestions> rows = helpQuestions_.All(state);
  if (rows.empty()) return;
  const HelpQuestions& row = rows.back();

  Log::Info("Starting a Help Question at state: " + state);
  // Also cancels a help text that is still waiting, which would otherwise appear during the
  // question.
  HelpV::Instance().HideHelpTextBeforeQuestion();
  // Must precede the start of the new routine, as it stops and forgets those listed.
  ResetButtons();
  Form().Fill(row.question);
  questionCorrect_ = row.question.correct;
  questionReturnState_ = row.returnState;
  if (auto* picking = MouseOverObject::Instance()) picking->RemoveHover();
  routines_.push_back(StartRoutine(StartTest(row.delay)));
}

void KnowledgeTest::ResetButtons() {
  // A delayed opening or a marking left over from the last question would otherwise act on the new
  // one.
  for (const RoutineId routine : routines_) StopRoutine(routine);
  routines_.clear();
  phase_ = Phase::Asking;
  EnableNext(true);
  for (int answer = 1; answer <= Question::kMostAnswers; ++answer) {
    Part("Check" + std::to_string(answer)).SetAlpha(1);
    Part("Result" + std::to_string(answer)).SetActive(false);
  }
}

Routine KnowledgeTest::StartTest(float delay) {
  co_await Seconds(delay);
  Center();
  // A window that was refilled while open may be marking already, which `Show` would cut short.
  ShowInCoroutine(true);
}

void KnowledgeTest::ToggleButton(bool /*on*/) {
  // Ticks count only while asking; later ones leave the Next button alone.
  if (phase_ == Phase::Asking) Form().OfferNext(Form().GetButtonOn() != 0);
}

void KnowledgeTest::NextButtonClick() {
  if (!IsVisible || phase_ == Phase::Marking) return;
  if (phase_ == Phase::Marked) {
    // Hiding stops all routines of this window. After the callback it would also stop the opening
    // of a next question that the callback had started.
    Hide();
    SendSimCallback(questionReturnState_, Delivery::Once);
    return;
  }
  const int chosen = Form().GetButtonOn();
  if (chosen == 0) {
    Log::Error("Next without toggle button press");
    return;
  }
  // Leaving the asking phase first keeps the changes below from offering Next again through
  // `ToggleButton`.
  phase_ = Phase::Marking;
  Form().SetAnswersInteractable(false);
  EnableNext(false);
  for (int answer = 1; answer <= Question::kMostAnswers; ++answer) {
    const ui::Element check = Part("Check" + std::to_string(answer));
    // The ticks are gone after 0.5 seconds, before the first mark appears at one second.
    routines_.push_back(StartRoutine(ui::CrossFadeAlpha(check, 0, kCheckFadeTime)));
  }
  routines_.push_back(StartRoutine(MarkAnswer(chosen)));
}

// Next comes back after 1 + 1 = 2 seconds for a right answer and after 1 + 2 + 1 = 4 for a wrong
// one.
Routine KnowledgeTest::MarkAnswer(int chosen) {
  co_await Seconds(1);
  if (chosen != questionCorrect_) {
    ShowMark(chosen, "Wrong");
    co_await Seconds(2);
  }
  // A question without a right answer, such as one with -1, gets the wrong mark on the chosen
  // answer and no other. The range also keeps the names of the parts valid.
  if (questionCorrect_ >= 1 && questionCorrect_ <= Question::kMostAnswers) {
    const ui::Label label = Form().AnswerText(questionCorrect_);
    label.SetText("<color=green><b>" + label.Text() + "</b></color>");
    ShowMark(questionCorrect_, "Correct");
  }
  co_await Seconds(1);
  // From here on a press of Next closes the window instead of marking.
  phase_ = Phase::Marked;
  EnableNext(true);
}

void KnowledgeTest::ShowMark(int answer, const std::string& picture) {
  const auto mark = Part<ui::Image>("Result" + std::to_string(answer));
  mark.SetSprite(SceneValues().GetString(picture));
  mark.SetActive(true);
}

void KnowledgeTest::EnableNext(bool enabled) {
  const ui::Button next = Form().NextButton();
  next.SetInteractable(enabled);
  // The caption is dimmed to an alpha of 0.3 while the button is locked.
  next.Caption().SetColor(kCaptionColor.WithAlpha(enabled ? 1 : kLockedCaptionAlpha));
}

}  // namespace lift
