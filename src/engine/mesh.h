#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace lift {

class TriangleTree;

/// An axis-aligned box; empty until it has grown round a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Grow(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
};

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0};
  /// From the texture's top left corner.
  Vec2 uv{0};
  /// Linear, not sRGB.
  glm::vec4 color{1};
};

/// Triangles of one material. Seen from the front, their corners run counter-clockwise.
struct Primitive {
  std::size_t TriangleCount() const { return indices.size() / 3; }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
  /// Built by the first ray that needs it.
  mutable std::shared_ptr<const TriangleTree> tree;
};

struct Mesh {
  std::vector<Primitive> primitives;
  Bounds bounds;
};

}  // namespace lift
