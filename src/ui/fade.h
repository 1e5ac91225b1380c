#pragma once

#include "engine/component.h"

namespace lift {

/// Fades its image in over the whole screen, and out again. No module uses it yet.
class Fade : public Component {
 public:
  static Fade* Instance();

  void FadeIn(float fadetime);
  /// Moves the image out of sight afterwards, so that it blocks no touch.
  void FadeOut(float fadetime);
};

}  // namespace lift
