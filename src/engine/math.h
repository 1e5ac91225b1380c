#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// World space is left-handed: metres, x right, y up, and a camera looks along its own +z.

namespace lift {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An sRGB colour with straight alpha. An alpha of 0 or less is fully transparent.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

struct Transform {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Mat4 ToMatrix() const;
  bool operator==(const Transform&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

/// To and from the right-handed space of glTF and Qt Quick 3D, whose cameras look along -z.
inline Vec3 MirrorVector(const Vec3& v) { return {v.x, v.y, -v.z}; }
inline Quat MirrorRotation(const Quat& q) { return glm::normalize(Quat(q.w, -q.x, -q.y, q.z)); }

/// The angle between two rotations, accurate to well under a hundredth of a degree.
float AngleDegrees(const Quat& from, const Quat& to);

/// Spherical interpolation along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Interpolates direction and length about the origin; `t` is clamped to 0..1.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

}  // namespace lift
