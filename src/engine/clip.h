#pragma once

#include <cstddef>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/math.h"

namespace lift {

/// What a clip does when it has played through: stay on its last frame, start over, or stop.
enum class WrapMode { Hold, Loop, Once };

inline Quat ToRotation(const glm::vec4& value) { return {value.w, value.x, value.y, value.z}; }
inline glm::vec4 ToValue(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

/// The key frames of one property of one object.
struct Channel {
  enum class Property { Position, Rotation, Scale };

  /// The value at `time`; before the first key and after the last, that key's.
  glm::vec4 Sample(float time) const;

  /// Which of the mixer's targets it moves.
  std::size_t target = 0;
  Property property = Property::Position;
  /// Jumps from key to key.
  bool stepped = false;
  /// In seconds, rising, at least one.
  std::vector<float> times;
  /// One for each time: x, y, z, and w for a rotation.
  std::vector<glm::vec4> values;
};

/// A named movement. It is shared; how it plays on one mixer is a `ClipState`.
struct Clip {
  std::string name;
  WrapMode wrap = WrapMode::Hold;
  /// In seconds.
  float length = 0;
  std::vector<Channel> channels;
};

}  // namespace lift
