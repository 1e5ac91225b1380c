/*
 * Builds matrices from transforms and measures and interpolates rotations and vectors. The angle
 * and both `Slerp` functions calculate in double precision and round to float only for the result.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace lift {

Mat4 Transform::ToMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
  // The position goes in afterwards and stays unscaled.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = glm::vec4(position, 1);
  return matrix;
}

float AngleDegrees(const Quat& from, const Quat& to) {
  // acos of the dot product cannot resolve small angles; atan2 can.
  const glm::dquat turn = glm::conjugate(glm::dquat(from)) * glm::dquat(to);
  // The vector part's length is the sine of half the angle and `w` its cosine. A quaternion and
  // its negative are the same rotation, hence the absolute value: 0.866 with a `w` of 0.5 or -0.5
  // gives 120 degrees.
  const double sine = glm::length(glm::dvec3(turn.x, turn.y, turn.z));
  return static_cast<float>(glm::degrees(2 * std::atan2(sine, std::abs(turn.w))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  if (t >= 1) return to;
  const double share = std::max(t, 0.0f);
  return Quat(glm::normalize(glm::slerp(glm::dquat(from), glm::dquat(to), share)));
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
  if (t >= 1) return to;
  const double share = std::max(t, 0.0f);
  const glm::dvec3 start(from), end(to);
  const glm::dvec3 normal = glm::cross(start, end);
  const double area = glm::length(normal);
  // Points in line with the origin span no arc.
  if (area < 1e-9) return Vec3(glm::mix(start, end, share));

  // Both arguments carry the product of the two lengths, which cancels out. From (2, 0, 0) to (0,
  // 4, 0) they are 8 and 0, so the angle is 90 degrees; at `t` 0.5 the result points 45 degrees
  // between them with length 3.
  const double angle = std::atan2(area, glm::dot(start, end));
  const glm::dvec3 direction = glm::angleAxis(angle * share, normal / area) * glm::normalize(start);
  return Vec3(direction * std::lerp(glm::length(start), glm::length(end), share));
}

}  // namespace lift
