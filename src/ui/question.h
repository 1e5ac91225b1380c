#pragma once

#include <array>
#include <string>
#include <vector>

namespace lift {

/// A multiple-choice question with one right answer.
struct Question {
  static constexpr int kMostAnswers = 4;

  /// Only the questions of a bank have one.
  std::string id;
  std::string text;
  /// The third and the fourth may be empty.
  std::array<std::string, kMostAnswers> answers;
  /// The number of the right answer, from 1.
  int correct = -1;
};

/// The questions of the text asset `fileName`, with their texts exactly as written. A malformed
/// question is logged and left out; a missing or unreadable file is logged and gives none.
std::vector<Question> ReadQuestions(const std::string& fileName);

}  // namespace lift
