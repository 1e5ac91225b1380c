#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "ui/question.h"

namespace lift {

/// The bank of the questions that a module asks between its steps.
class KnowledgeCheck : public Component {
 public:
  static KnowledgeCheck& Instance();

  /// Appends the questions of that text asset.
  void loadQuestions(const std::string& filename);

  /// The first question of that id. For an unknown id its texts say so and no answer is right.
  Question GetQuestion(const std::string& id) const;
  std::string GetText(const std::string& id) const { return GetQuestion(id).text; }
  std::string GetAnswer1(const std::string& id) const { return GetQuestion(id).answers[0]; }
  std::string GetAnswer2(const std::string& id) const { return GetQuestion(id).answers[1]; }
  std::string GetAnswer3(const std::string& id) const { return GetQuestion(id).answers[2]; }
  std::string GetAnswer4(const std::string& id) const { return GetQuestion(id).answers[3]; }
  int GetCorrect(const std::string& id) const { return GetQuestion(id).correct; }

 private:
  std::vector<Question> questions_;
};

}  // namespace lift
