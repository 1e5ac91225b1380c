#include "ui/questions.h"

#include <algorithm>
#include <random>

#include "engine/text.h"

namespace lift {

Questions::Questions(const std::string& fileName, unsigned seed)
    : remaining_(ReadQuestions(fileName)) {
  for (Question& question : remaining_) question.text = RichText(question.text);
  std::ranges::shuffle(remaining_, std::mt19937(seed));
}

std::string Questions::RichText(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, "&lt;", "<"), "&gt;", ">");
}

}  // namespace lift
