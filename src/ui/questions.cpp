/*
 * Reads a file's questions, decodes their texts and shuffles them once, so that drawing the next
 * one is just a pop from the back.
 */
#include "ui/questions.h"

#include <algorithm>
#include <random>

#include "engine/text.h"

namespace lift {

Questions::Questions(const std::string& fileName, std::optional<unsigned> seed)
    : remaining_(ReadQuestions(fileName)) {
  for (Question& question : remaining_) question.text = RichText(question.text);
  std::ranges::shuffle(remaining_, std::mt19937(seed.value_or(std::random_device()())));
}

std::string Questions::RichText(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, "&lt;", "<"), "&gt;", ">");
}

}  // namespace lift
