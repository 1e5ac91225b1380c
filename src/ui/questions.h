#pragma once

#include <string>
#include <vector>

#include "ui/question.h"

namespace lift {

/// The pool of one test, drawn at random without repeats.
class Questions {
 public:
  /// Reads the text asset `fileName` and draws the first question. A seed always gives one order.
  Questions(const std::string& fileName, unsigned seed);

  /// Decodes "&lt;" and "&gt;", with which a question's text may carry markup.
  static std::string RichText(const std::string& text);

  /// The questions left, the current one included.
  int Count() const { return static_cast<int>(remaining_.size()); }
  /// Both need a `Count` above 0.
  const Question& Current() const { return remaining_.back(); }
  void PrepareNewQuestion() { remaining_.pop_back(); }

  /// The texts of the questions that were answered wrongly, in order.
  std::vector<std::string> WrongQuestions;

 private:
  std::vector<Question> remaining_;
};

}  // namespace lift
