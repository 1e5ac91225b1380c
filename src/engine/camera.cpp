/*
 * Converts between window pixels and world space; both directions share `ViewExtent`, so they undo
 * each other.
 */
#include "engine/camera.h"

#include <cmath>

#include "engine/engine.h"

namespace lift {

SceneObject* MainCamera() {
  SceneObject* object = TheEngine().FindObject("Main Camera");
  return object && object->camera ? object : nullptr;
}

Vec2 ViewExtent(const SceneObject& camera) {
  const Screen& screen = TheEngine().screen;
  const float extent = std::tan(glm::radians(camera.camera->verticalFovDegrees) / 2);
  // At 1280 by 720 the divisor is 720, giving 1.78 and 1 times `extent`; at 720 by 1080 it is 540,
  // giving 1.33 and 2.
  return extent * screen.size / (screen.CanvasScale() * Screen::kCanvasHeight);
}

Ray ScreenPointToRay(const SceneObject& camera, Vec2 point) {
  const Vec2 offset = (point / TheEngine().screen.size * 2.0f - 1.0f) * ViewExtent(camera);
  return {camera.WorldPosition(),
          camera.WorldRotation() * glm::normalize(Vec3(offset.x, -offset.y, 1))};
}

std::optional<Vec2> WorldToScreen(const SceneObject& camera, const Vec3& point) {
  const Vec3 local = glm::inverse(camera.WorldRotation()) * (point - camera.WorldPosition());
  // Keeps the division below from a zero depth and from mirroring points behind the camera.
  if (local.z <= 0) return {};
  const Vec2 offset = Vec2(local.x, -local.y) / local.z / ViewExtent(camera);
  return (offset + 1.0f) / 2.0f * TheEngine().screen.size;
}

}  // namespace lift
