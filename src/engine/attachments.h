#pragma once

#include <memory>
#include <vector>

#include "engine/material.h"
#include "engine/math.h"
#include "engine/mesh.h"

// The plain data that makes a scene object visible, touchable, a light or a camera.

namespace lift {

/// Draws a mesh with one material for each of its primitives. Materials are shared by pointer.
struct Renderer {
  /// Draws every primitive with `material`, and follows its later changes.
  void SetMaterial(const std::shared_ptr<Material>& material);
  /// The colour of the first material.
  Color GetColor() const;
  /// Gives the first material this colour and the others its alpha. Shared materials are copied
  /// first, so no other renderer changes.
  void SetColor(Color color);

  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool enabled = true;
};

/// What rays hit, whether or not it is drawn.
struct Collider {
  enum class Shape { Box, Mesh };

  /// A box collider fills the local bounds of the mesh.
  Shape shape = Shape::Box;
  std::shared_ptr<const Mesh> mesh;
  bool enabled = true;
};

/// A point light.
struct Light {
  Color color;
  float intensity = 1;
  float range = 10;
  bool enabled = true;

  bool operator==(const Light&) const = default;
};

/// A perspective lens; its planes are in metres.
struct Camera {
  float verticalFovDegrees = 60;
  float nearPlane = 0.03f;
  float farPlane = 100;

  bool operator==(const Camera&) const = default;
};

}  // namespace lift
