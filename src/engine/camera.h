#pragma once

#include <optional>

#include "engine/math.h"

// Screen points are window pixels from the top left. `camera` must carry a `Camera`.

namespace lift {

class SceneObject;

/// The active object "Main Camera", if it carries a `Camera`; else null.
SceneObject* MainCamera();

/// The tangents of half the field of view, across and up. The vertical one is the camera's own,
/// widened only where the canvas grows higher too, so the scene keeps its place under the HUD.
Vec2 ViewExtent(const SceneObject& camera);

Ray ScreenPointToRay(const SceneObject& camera, Vec2 point);

/// None for a point that is not in front of the camera. The result may lie outside the window.
std::optional<Vec2> WorldToScreen(const SceneObject& camera, const Vec3& point);

}  // namespace lift
