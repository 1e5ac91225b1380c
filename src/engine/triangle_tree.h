#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/mesh.h"

namespace lift {

/// Where a ray enters `bounds`, in lengths of its direction; negative when it starts inside. None
/// when it misses the box or leaves it before it starts.
std::optional<float> EntryDistance(const Ray& ray, const Bounds& bounds);

/// A hierarchy of boxes round the triangles of a primitive, so that a ray tests only a few.
class TriangleTree {
 public:
  explicit TriangleTree(const Primitive& primitive);

  /// The nearest hit within `reach`, both in lengths of the ray's direction.
  std::optional<float> Intersect(const Ray& ray, float reach, bool backFacesToo) const;

 private:
  using Triangle = std::array<Vec3, 3>;
  /// Nodes are stored depth first, so a missed box is left by skipping its subtree.
  struct Node {
    Bounds bounds;
    std::size_t firstTriangle = 0;
    /// 0 unless the node is a leaf.
    std::size_t triangleCount = 0;
    std::size_t afterSubtree = 0;
  };

  void Build(std::size_t first, std::size_t count);

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace lift
