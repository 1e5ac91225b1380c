/*
 * Collects questions from text assets and hands out copies by id. Files add up, and for a
 * duplicate id the one loaded first wins.
 */
#include "ui/knowledge_check.h"

#include <algorithm>

#include "engine/instance.h"

namespace lift {

KnowledgeCheck& KnowledgeCheck::Instance() {
  return FindOrCreateInstance<KnowledgeCheck>("KnowledgeCheck");
}

void KnowledgeCheck::loadQuestions(const std::string& filename) {
  for (const Question& question : ReadQuestions(filename)) {
    if (question.id.empty()) {
      Log::Error("There is no id for the text '" + question.text + "'");
    } else {
      questions_.push_back(question);
    }
  }
}

Question KnowledgeCheck::GetQuestion(const std::string& id) const {
  const auto found = std::ranges::find(questions_, id, &Question::id);
  if (found != questions_.end()) return *found;
  // For an unknown id such as q7 the text reads "No text found for q7"; the -1 matches no answer
  // number.
  Question missing{id, "No text found for " + id, {}, -1};
  missing.answers.fill("No answer found for " + id);
  return missing;
}

}  // namespace lift
