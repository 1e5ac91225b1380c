#pragma once

#include <string>

#include "engine/interface.h"
#include "ui/question.h"

namespace lift {

/// The items that the question window and the test window have in common: a question, four answers
/// to tick, and a Next button that shows only while one is ticked. Answers are numbered from 1.
class QuestionForm {
 public:
  explicit QuestionForm(ui::Element window) : window_(window) {}

  /// Shows `question` with no answer ticked, and `remark` behind its text.
  void Fill(const Question& question, const std::string& remark = {}) const;
  /// The ticked answer; 0 when there is none.
  int GetButtonOn() const;
  /// Whether answers can be ticked.
  void SetAnswersInteractable(bool interactable) const;
  /// Shows and enables Next, or does the opposite.
  void OfferNext(bool offered) const;

  ui::Button NextButton() const;
  ui::Label AnswerText(int number) const;

 private:
  ui::CheckBox Box(int number) const;

  ui::Element window_;
};

}  // namespace lift
