/*
 * Maps answer numbers to the numbered items of a window and fills them from a question. Fill
 * resets everything for a new question, GetButtonOn reads the choice back, and OfferNext is there
 * for the owner to call once an answer is ticked. The form itself keeps just the window element.
 */
#include "ui/question_form.h"

namespace lift {

void QuestionForm::Fill(const Question& question, const std::string& remark) const {
  window_.Get<ui::Label>("QuestionText").SetText(question.text + remark);
  for (int number = 1; number <= Question::kMostAnswers; ++number) {
    const std::string& answer = question.answers[number - 1];
    // Clears the tick of the question before, which GetButtonOn would otherwise report for this
    // one.
    Box(number).SetOn(false);
    Box(number).SetActive(!answer.empty());
    AnswerText(number).SetText(answer);
  }
  SetAnswersInteractable(true);
  OfferNext(false);
}

int QuestionForm::GetButtonOn() const {
  for (int number = 1; number <= Question::kMostAnswers; ++number) {
    if (Box(number).IsOn()) return number;
  }
  return 0;
}

void QuestionForm::SetAnswersInteractable(bool interactable) const {
  for (int number = 1; number <= Question::kMostAnswers; ++number) {
    Box(number).SetInteractable(interactable);
  }
}

void QuestionForm::OfferNext(bool offered) const {
  NextButton().SetAlpha(offered ? 1 : 0);
  NextButton().SetInteractable(offered);
}

ui::Button QuestionForm::NextButton() const { return window_.Get<ui::Button>("NextButton"); }

ui::Label QuestionForm::AnswerText(int number) const {
  return window_.Get<ui::Label>("Answer" + std::to_string(number) + "Text");
}

ui::CheckBox QuestionForm::Box(int number) const {
  return window_.Get<ui::CheckBox>("ToggleButton" + std::to_string(number));
}

}  // namespace lift
