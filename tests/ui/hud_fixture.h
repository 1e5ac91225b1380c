#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/device.h"
#include "support/recorder.h"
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
  /// What the callback object got since the scene was loaded.
  const std::vector<std::string>& Sent() const { return recorder_->names; }

  /// Assets that are found before all others.
  ScratchFolder assets;
  Device device;

 private:
  const Recorder* recorder_ = nullptr;
};

}  // namespace lift::test
