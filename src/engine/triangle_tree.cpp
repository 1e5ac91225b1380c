/*
 * Builds a tree of boxes by halving the triangles along the longest side of their box, and finds
 * the nearest hit by walking the nodes in storage order. Building reorders the triangles so that
 * each node covers one unbroken range, and puts each node directly before its subtree. The walk
 * relies on both.
 */
#include "engine/triangle_tree.h"

#include <algorithm>
#include <span>

namespace lift {
namespace {

constexpr std::size_t kLeafSize = 8;
// Triangles count as this much larger, so that no ray slips through an edge that two share.
constexpr float kSeam = 1e-5f;

// Here u and v are the hit's shares of the two edges that leave corners[0]: it lies inside when
// neither is negative and their sum is at most 1. The distance may be negative, for a hit behind
// the origin; the caller drops those.
std::optional<float> HitDistance(const Ray& ray, const std::array<Vec3, 3>& corners,
                                 bool backFacesToo) {
  const Vec3 first = corners[1] - corners[0];
  const Vec3 second = corners[2] - corners[0];
  const Vec3 across = glm::cross(ray.direction, second);
  const float determinant = glm::dot(first, across);
  // In left-handed space a counter-clockwise face has a negative determinant.
  if (determinant == 0 || (determinant > 0 && !backFacesToo)) return {};
  const Vec3 offset = ray.origin - corners[0];
  const Vec3 along = glm::cross(offset, first);
  const float u = glm::dot(offset, across) / determinant;
  const float v = glm::dot(ray.direction, along) / determinant;
  if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return {};
  return glm::dot(second, along) / determinant;
}

}  // namespace

// Narrows the stretch of the ray that lies between the box's two planes on each axis. From x = 0
// with a step of 2, a box from 4 to 6 is entered at 2 and left at 3.
std::optional<float> EntryDistance(const Ray& ray, const Bounds& bounds) {
  float entry = std::numeric_limits<float>::lowest();
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = bounds.min[axis] - ray.origin[axis];
    const float toMax = bounds.max[axis] - ray.origin[axis];
    const float step = ray.direction[axis];
    // Such a ray never crosses this axis's planes, so it misses unless it starts between them.
    if (step == 0) {
      if (toMin > 0 || toMax < 0) return {};
      continue;
    }
    entry = std::max(entry, std::min(toMin / step, toMax / step));
    exit = std::min(exit, std::max(toMin / step, toMax / step));
  }
  if (exit < 0 || entry > exit * (1 + kSeam)) return {};
  return entry;
}

TriangleTree::TriangleTree(const Primitive& primitive) : triangles_(primitive.TriangleCount()) {
  for (std::size_t i = 0; i < triangles_.size() * 3; ++i) {
    triangles_[i / 3][i % 3] = primitive.vertices[primitive.indices[i]].position;
  }
  if (!triangles_.empty()) Build(0, triangles_.size());
}

void TriangleTree::Build(std::size_t first, std::size_t count) {
  const auto triangles = std::span(triangles_).subspan(first, count);
  Bounds bounds;
  for (const Triangle& triangle : triangles) {
    for (const Vec3& corner : triangle) bounds.Grow(corner);
  }
  const std::size_t index = nodes_.size();
  nodes_.push_back({bounds, first, count <= kLeafSize ? count : 0});
  if (count > kLeafSize) {
    const Vec3 size = bounds.Size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    // The sum of the corners orders triangles as their centres would, without the division by
    // three.
    const auto place = [axis](const Triangle& t) { return t[0][axis] + t[1][axis] + t[2][axis]; };
    const std::size_t half = count / 2;
    // Only the split matters, not the order within the halves. Splitting by count makes the
    // recursion end even when all triangles share one place: 20 become 10 and 10, then 5 and 5.
    std::ranges::nth_element(triangles, triangles.subspan(half).begin(), {}, place);
    Build(first, half);
    Build(first + half, count - half);
  }
  // Reached by index, since the calls above may have moved the nodes.
  nodes_[index].afterSubtree = nodes_.size();
}

std::optional<float> TriangleTree::Intersect(const Ray& ray, float reach, bool backFacesToo) const {
  std::optional<float> nearest;
  for (std::size_t index = 0; index < nodes_.size();) {
    const Node& node = nodes_[index];
    const auto entry = EntryDistance(ray, node.bounds);
    // A box entered beyond the nearest hit so far cannot hold a nearer one.
    if (!entry || *entry > nearest.value_or(reach)) {
      index = node.afterSubtree;
      continue;
    }
    // An inner node has no triangles of its own, so the loop does nothing and the step below leads
    // to its first child.
    for (const auto& triangle :
         std::span(triangles_).subspan(node.firstTriangle, node.triangleCount)) {
      const auto distance = HitDistance(ray, triangle, backFacesToo);
      if (distance && *distance >= 0 && *distance <= nearest.value_or(reach)) nearest = distance;
    }
    ++index;
  }
  return nearest;
}

}  // namespace lift
