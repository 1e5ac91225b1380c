#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/device.h"
#include "support/scratch_folder.h"

namespace lift::test {

/// The real HUD with no scenario: a test feeds the listeners and reads what the windows send.
class HudTest : public testing::Test {
 protected:
  HudTest();

  /// Loads the scene afresh.
  void Load(const std::string& scene = "bare_hud");
  /// The item's place on the canvas.
  Vec2 PlaceOf(const std::string& path) const;

  /// Assets that are found before all others.
  ScratchFolder assets;
  Device device;
  /// What the callback object got; a name that must not be lost has "!" in front.
  std::vector<std::string> sent;
};

/// Writes a bank or pool from the contents of its `question` elements.
void WriteQuestions(const ScratchFolder& assets, const std::string& name,
                    const std::vector<std::string>& questions);

/// A question with that text and three answers, for `WriteQuestions`.
std::string QuestionXml(const std::string& text, int correct);

}  // namespace lift::test
