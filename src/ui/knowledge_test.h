#pragma once

#include <string>
#include <vector>

#include "scene/listener_rows.h"
#include "ui/expandable_item.h"
#include "ui/question.h"
#include "ui/question_form.h"

namespace lift {

/// The step listener that asks a question after a step and shows the right answer. Nothing is
/// scored. Scene values: `Correct` and `Wrong`, the pictures that mark answers.
class KnowledgeTest : public ExpandableItem {
 public:
  static KnowledgeTest* Instance();
  KnowledgeTest();

  /// Asks, `delay` seconds after each state, the question that the bank now holds under its name.
  /// A state's last row counts.
  void AddQuestion(const std::vector<std::string>& states, const std::string& returnstate,
                   float delay);
  /// The same for a given question.
  void AddQuestion(const std::vector<std::string>& states, const Question& question,
                   const std::string& returnstate, float delay);
  void AddQuestion(const std::vector<std::string>& states, const std::string& question,
                   const std::string& answer1, const std::string& answer2,
                   const std::string& answer3, const std::string& answer4, int correctanswer,
                   const std::string& returnstate, float delay);
  void UpdateQuestions(const std::string& state);

  /// To be called whenever an answer is ticked or unticked.
  void ToggleButton(bool on);
  /// The first press marks the answer; the second closes the window and sends the return state.
  void NextButtonClick();

  /// The number, from 1, of the right answer to the question on show; -1 when it has none.
  int CorrectAnswer() const { return questionCorrect_; }

 private:
  struct HelpQuestions {
    Question question;
    std::string returnState;
    float delay;
  };
  enum class Phase { Asking, Marking, Marked };

  void Start() override;
  QuestionForm Form() const { return QuestionForm(Window()); }
  void ResetButtons();
  void EnableNext(bool enabled);
  void ShowMark(int answer, const std::string& picture);
  Routine StartTest(float delay);
  Routine MarkAnswer(int chosen);

  ListenerRows<HelpQuestions> helpQuestions_;
  int questionCorrect_ = -1;
  std::string questionReturnState_;
  Phase phase_ = Phase::Asking;
  /// The routines that belong to the question on show.
  std::vector<RoutineId> routines_;
};

}  // namespace lift
