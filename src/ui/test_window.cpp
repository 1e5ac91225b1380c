/*
 * Runs one test from the first question to the way out of the scene. StartTest draws the pool and
 * asks, NextButtonClick takes an answer or leaves, and ShowResults computes the score and hands
 * over to Conclude. The steering value is phase_: Asking accepts answers, Idle ignores the button,
 * and Passed or Failed make the same button leave. Once set, questions_ stays set, which keeps a
 * second StartTest out.
 */
#include "ui/test_window.h"

#include <algorithm>

#include "core/developer_chord.h"
#include "core/error.h"
#include "core/global.h"
#include "core/scene_loader.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

namespace {

constexpr int kDefaultNumberOfQuestions = 10;
constexpr int kPassPercentage = 70;
constexpr float kResultsDelay = 0.5f;

std::string ResultText(int percentage, bool passed,
                       const std::vector<std::string>& wrongQuestions) {
  std::string text = "<b>" + Localised("results_headline") + " </b>\n\n";
  text += Localised("percentage_correct1") + " " + Localised("percentage_correct3");
  text += passed ? " <b><color=green>" : " <b><color=red>";
  text += std::to_string(percentage) + Localised("percent_sign") + "</color></b> " +
          Localised("percentage_correct2");
  if (!wrongQuestions.empty()) text += "\n\n" + Localised("wrong_questions") + " \n";
  for (const std::string& question : wrongQuestions) text += "\n\n" + question + "\n";
  return text;
}

}  // namespace

TestWindow* TestWindow::Instance() {
  return FindInstance<TestWindow>(Log::Error, "The test window is missing from the scene");
}

// Stays true after the results, and also when the file gave no questions, because questions_ is
// not cleared.
bool TestWindow::IsRunning() {
  const auto* window = TheEngine().FindComponent<TestWindow>();
  return window && window->questions_;
}

TestWindow::TestWindow() : ExpandableItem("TestWindow") {
  Receive("ToggleButton", &TestWindow::ToggleButton);
  Receive("NextButtonClick", &TestWindow::NextButtonClick);
}

void TestWindow::Start() {
  Hide();
  Form().OfferNext(false);
}

void TestWindow::Update() {
  if (DeveloperChordPressed()) Global::Instance().DebugEnabled = true;
}

void TestWindow::StartTest(const std::string& fileName) {
  if (questions_) return;  // One test a visit: another attempt loads the scene again.
  Center();
  Show();
  questions_.emplace(InRunLanguage(fileName), seed_);
  const int wanted = SceneValues().GetInt("NumberOfQuestions", kDefaultNumberOfQuestions);
  // At least 1 is wanted, and at most what the file holds: 10 wanted from 6 gives 6, 0 wanted
  // gives 1, and an empty file gives 0.
  numberOfQuestions_ = std::min(std::max(wanted, 1), questions_->Count());
  // Must stop here, as Current needs a question and ShowResults divides by this number. No score
  // is recorded on this path.
  if (numberOfQuestions_ == 0) {
    Log::Error("The test " + fileName + " has no questions");
    HideQuestions();
    Conclude(Phase::Failed, Localised("test_unavailable"));
    return;
  }
  phase_ = Phase::Asking;
  errorHold_ = Error::Instance().Hold();
  NewQuestion();
}

int TestWindow::CorrectAnswer() const {
  return phase_ == Phase::Asking ? questions_->CorrectAnswer() : -1;
}

void TestWindow::NewQuestion() {
  const Question& question = questions_->Current();
  Log::Info("Getting new question... " + question.answers[0]);
  const bool reveal = Global::Instance().DebugEnabled;
  Form().Fill(question, reveal ? " (" + std::to_string(question.correct) + ")" : "");
  Log::Info("Text: " + question.answers[0]);
  Part<ui::Label>("QuestionsNumber").SetText(CountText(currentQuestion_, numberOfQuestions_));
}

void TestWindow::ToggleButton(bool /*on*/) {
  // Reads the form and not the argument, because Next depends on all four boxes.
  if (phase_ == Phase::Asking) Form().OfferNext(Form().GetButtonOn() != 0);
}

void TestWindow::NextButtonClick() {
  if (phase_ == Phase::Asking) {
    TakeAnswer();
  } else if (phase_ != Phase::Idle) {
    Leave();
  }
}

void TestWindow::TakeAnswer() {
  const int chosen = Form().GetButtonOn();
  Log::Info("button: " + std::to_string(chosen));
  Log::Info("correct: " + std::to_string(CorrectAnswer()));
  if (chosen == 0) {
    Log::Error("Next without toggle button press");
    return;
  }
  // Stores the text before PrepareNewQuestion removes the question from the pool.
  if (chosen != CorrectAnswer()) questions_->WrongQuestions.push_back(questions_->QuestionText());

  if (currentQuestion_ < numberOfQuestions_) {
    questions_->PrepareNewQuestion();
    ++currentQuestion_;
    NewQuestion();
  } else {
    // Sets Idle, so presses during the results delay do nothing.
    HideQuestions();
    StartRoutine(ShowResults());
  }
}

void TestWindow::HideQuestions() {
  phase_ = Phase::Idle;
  Form().OfferNext(false);
  Part("Questions").SetActive(false);
}

Routine TestWindow::ShowResults() {
  co_await Seconds(kResultsDelay);
  const std::vector<std::string>& wrong = questions_->WrongQuestions;
  const int right = numberOfQuestions_ - static_cast<int>(wrong.size());
  // Multiplies first, because 7 / 10 would be 0 in integers. 7 right of 10 gives 70 and passes; 2
  // of 3 gives 66, rounded down, and fails.
  const int percentage = right * 100 / numberOfQuestions_;
  const bool passed = percentage >= kPassPercentage;

  const SceneLoader& flow = SceneLoader::Instance();
  Global::Instance().updateScore(flow.CurrentCategory, flow.CurrentId,
                                 passed ? kScorePassed : kScoreFailed);
  Conclude(passed ? Phase::Passed : Phase::Failed, ResultText(percentage, passed, wrong));
}

void TestWindow::Conclude(Phase outcome, const std::string& text) {
  // Set before the caption is chosen, because LeadsOn reads it.
  phase_ = outcome;
  Part<ui::Label>("ResultView").SetText(text);
  Part<ui::Image>("Verdict").SetSprite(outcome == Phase::Passed ? "correct" : "wrong");
  Form().NextButton().Caption().SetText(Localised(LeadsOn() ? "next_chapter" : "back_to_menu"));
  Form().OfferNext(true);
}

bool TestWindow::LeadsOn() const {
  const Global& run = Global::Instance();
  return phase_ == Phase::Passed && !run.Offline && !run.IsDemo;
}

void TestWindow::Leave() {
  // Read before phase_ turns Idle, after which LeadsOn would be false for a passed test too.
  const bool leadsOn = LeadsOn();
  // The next scene may take a while to load, and a second press would skip a module.
  phase_ = Phase::Idle;
  // Gives back the hold taken in StartTest before another scene is requested.
  errorHold_.reset();
  if (leadsOn) {
    SceneLoader::Instance().NextScene();
  } else if (Global::Instance().IsDemo) {
    TheEngine().LoadScene(TheEngine().SceneName());
  } else {
    SceneLoader::Instance().MainMenu();
  }
}

}  // namespace lift
