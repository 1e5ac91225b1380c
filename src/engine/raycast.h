#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/mesh.h"

// Rays are in world space with a direction of length 1, and distances are metres. Surfaces are hit
// from the front only, so a ray that starts inside a collider leaves it freely.

namespace lift {

class SceneObject;

struct RayHit {
  SceneObject* object;
  float distance;
};

/// The nearest enabled collider of an active object.
std::optional<RayHit> Raycast(const Ray& ray, float reach);

/// The nearest surface that is drawn and cannot be seen through, whether or not it has a collider.
std::optional<RayHit> RaycastOpaque(const Ray& ray, float reach);

/// The distance to the nearest triangle of `mesh` when it is placed by `world`.
std::optional<float> Intersect(const Ray& ray, float reach, const Mesh& mesh, const Mat4& world);

}  // namespace lift
