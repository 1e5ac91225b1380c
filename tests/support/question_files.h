#pragma once

#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace lift::test {

/// Writes a bank or pool from the contents of its `question` elements.
void WriteQuestions(const ScratchFolder& assets, const std::string& name,
                    const std::vector<std::string>& questions);

/// A question with that text and three answers, for `WriteQuestions`.
std::string QuestionXml(const std::string& text, int correct);

}  // namespace lift::test
