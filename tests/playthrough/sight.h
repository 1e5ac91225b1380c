#pragma once

#include <optional>
#include <string>

#include "engine/scene_object.h"

// What a trainee can see and reach of the 3D scene, worked out with rays and so without drawing.

namespace lift::test {

/// The widest circle on the screen in which a touch picks an object and no window covers it.
struct Spot {
  Vec2 centre;
  /// In the pixels of a window that is 390 high.
  float across;
};

std::optional<Spot> FindSpot(const SceneObject& object);

/// True while some pulse is near its brightest.
bool IsPulseBright();

/// True when a pulsing shell can be seen, hidden by nothing, to the right of a window.
bool IsPulseSeenBeside(const std::string& window);

/// True when a pulsing shell can be seen, hidden by nothing, where a touch would pick `object`.
bool IsHintSeenOn(const SceneObject& object);

}  // namespace lift::test
