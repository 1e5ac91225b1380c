/*
 * Recolours a renderer's slots, splitting shared materials before it writes to them.
 */
#include "engine/attachments.h"

#include <algorithm>

namespace lift {

void Renderer::SetMaterial(const std::shared_ptr<Material>& material) {
  std::fill(materials.begin(), materials.end(), material);
}

Color Renderer::GetColor() const { return materials.empty() ? Color{} : materials.front()->color; }

void Renderer::SetColor(Color color) {
  for (auto& material : materials) {
    // If this renderer alone holds one material in two slots, the first slot gets a copy and the
    // second keeps the original.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    material->color.a = color.a;
  }
  if (!materials.empty()) materials.front()->color = color;
}

}  // namespace lift
