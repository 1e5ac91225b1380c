#pragma once

#include <gmock/gmock.h>

#include "engine/math.h"

namespace lift::test {

/// Matches a point within a millimetre of (x, y, z).
inline auto IsAt(float x, float y, float z) {
  const auto near = [](int axis, float value) {
    return testing::ResultOf(
        std::string(1, "xyz"[axis]), [axis](const Vec3& point) { return point[axis]; },
        testing::FloatNear(value, 1e-3f));
  };
  return testing::Matcher<Vec3>(testing::AllOf(near(0, x), near(1, y), near(2, z)));
}

}  // namespace lift::test
