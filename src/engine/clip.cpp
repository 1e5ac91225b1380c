#include "engine/clip.h"

#include <algorithm>

namespace lift {

glm::vec4 Channel::Sample(float time) const {
  if (time >= times.back()) return values.back();
  if (time <= times.front()) return values.front();
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  const glm::vec4& from = values[next - 1];
  const glm::vec4& to = values[next];
  // Equal keys give exactly their value, so that a still clip does not cause repaints.
  if (stepped || from == to) return from;
  const float t = (time - times[next - 1]) / (times[next] - times[next - 1]);
  if (property != Property::Rotation) return from + (to - from) * t;
  return ToValue(glm::slerp(ToRotation(from), ToRotation(to), t));
}

}  // namespace lift
