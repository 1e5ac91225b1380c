#pragma once

#include "engine/component.h"

namespace lift {

/// Shows the smoothed frame time and frame rate in the top left corner.
class FPSDisplay : public Component {
 private:
  void Update() override;

  float deltaTime_ = 0;
};

}  // namespace lift
