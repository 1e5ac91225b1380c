#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/question.h"

namespace lift {

/// The pool of one test, drawn at random without repeats.
class Questions {
 public:
  /// Reads the text asset `fileName` and draws the first question. A seed always gives one order.
  explicit Questions(const std::string& fileName, std::optional<unsigned> seed = {});

  /// Decodes "&lt;" and "&gt;", with which a question's text may carry markup.
  static std::string RichText(const std::string& text);

  /// The questions left, the current one included.
  int Count() const { return static_cast<int>(remaining_.size()); }

  // These need a `Count` above 0.
  const Question& Current() const { return remaining_.back(); }
  const std::string& QuestionText() const { return Current().text; }
  const std::string& Answer1() const { return Current().answers[0]; }
  const std::string& Answer2() const { return Current().answers[1]; }
  const std::string& Answer3() const { return Current().answers[2]; }
  const std::string& Answer4() const { return Current().answers[3]; }
  int CorrectAnswer() const { return Current().correct; }
  void PrepareNewQuestion() { remaining_.pop_back(); }

  /// The texts of the questions that were answered wrongly, in order.
  std::vector<std::string> WrongQuestions;

 private:
  std::vector<Question> remaining_;
};

}  // namespace lift
