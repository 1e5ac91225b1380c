/*
 * Turns an XML text asset into checked questions. ReadQuestions finds and loads the file,
 * ParseQuestion builds and judges one question at a time, and ParseNumber reads the number of the
 * right answer. Problems end in the log, and the caller sees just a shorter or empty list.
 */
#include "ui/question.h"

#include <charconv>
#include <optional>

#include "engine/content_error.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/xml.h"

namespace lift {

namespace {

/// -1 unless `text` is a decimal integer.
int ParseNumber(const std::string& text) {
  int number = -1;
  const char* end = text.data() + text.size();
  // Comparing the end pointer rejects trailing characters: "3" gives 3 and "3a" gives -1. An empty
  // text or a number too large for an int leaves the initial -1 in place.
  return std::from_chars(text.data(), end, number).ptr == end ? number : -1;
}

std::optional<Question> ParseQuestion(const XmlNode& node, const std::string& fileName) {
  const auto value = [&](const std::string& name) { return node.Value(name + ">0").value_or(""); };
  const Question question{value("id"),
                          value("text"),
                          {value("answer1"), value("answer2"), value("answer3"), value("answer4")},
                          ParseNumber(Trimmed(value("correct")))};

  // The order of the checks matters: the range of correct is tested before it serves as an index.
  // A 3 with an empty third answer is refused as well.
  if (Trimmed(question.text).empty()) {
    Log::Error("A question in " + fileName + " has no text");
  } else if (question.answers[0].empty() || question.answers[1].empty()) {
    Log::Error("There must be at least two answers for the text  '" + question.text + "'");
  } else if (question.correct < 1 || question.correct > Question::kMostAnswers ||
             question.answers[question.correct - 1].empty()) {
    Log::Error("There is no correct value set for the text '" + question.text + "'");
  } else {
    return question;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Question> ReadQuestions(const std::string& fileName) {
  const auto path = TheEngine().assets.Find(AssetKind::Text, fileName);
  if (!path) {
    Log::Error("XML File could not be found");
    return {};
  }
  std::vector<Question> questions;
  try {
    const XmlNode document = XmlNode::Load(*path);
    for (const XmlNode* node : document.List("questions>0>question")) {
      if (const auto question = ParseQuestion(*node, fileName)) questions.push_back(*question);
    }
  } catch (const ContentError& error) {
    Log::Error(error.what());
  }
  return questions;
}

}  // namespace lift
