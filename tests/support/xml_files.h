#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/scratch_folder.h"

namespace lift::test {

/// Pairs of an id and its text.
using TextRows = std::vector<std::pair<std::string, std::string>>;

/// The contents of a language file. Nothing is escaped.
std::string TextsXml(const TextRows& rows);

/// Writes a bank or pool from the contents of its `question` elements.
void WriteQuestions(const ScratchFolder& assets, const std::string& name,
                    const std::vector<std::string>& questions);

/// A question with that text and three answers, for `WriteQuestions`.
std::string QuestionXml(const std::string& text, int correct);

}  // namespace lift::test
