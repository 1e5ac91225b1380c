/*
 * Turns drags on a grip into a new size for the grip's parent. Awake connects the handlers, a
 * press stores the starting point, and each drag measures from the point before it.
 */
#include "ui/resize_panel.h"

#include <glm/common.hpp>

#include "engine/scene_object.h"

namespace lift {

void ResizePanel::Awake() {
  const auto grip = Object().element.As<ui::PointerArea>();
  panelRect_ = grip.Parent().As<ui::Rectangle>();
  grip.OnPointerDown([this](Vec2 point) { OnPointerDown(point); });
  grip.OnDrag([this](Vec2 point) { OnDrag(point); });
}

void ResizePanel::OnPointerDown(Vec2 screenPoint) {
  panelRect_.MoveToFront();
  previousPointerPosition_ = screenPoint;
}

void ResizePanel::OnDrag(Vec2 screenPoint) {
  // Both points are converted now, since the last resize may have moved the panel's centre.
  const Vec2 moved =
      panelRect_.ScreenToLocal(screenPoint) - panelRect_.ScreenToLocal(previousPointerPosition_);
  // The minus makes a move towards negative y add height: (10, -20) turns 200 by 100 into 210 by
  // 120, if the limits allow it.
  const Vec2 size = glm::clamp(panelRect_.Size() + Vec2(moved.x, -moved.y),
                               SceneValues().GetVec2("minSize"), SceneValues().GetVec2("maxSize"));
  panelRect_.SetWidth(size.x);
  panelRect_.SetHeight(size.y);
  previousPointerPosition_ = screenPoint;
}

}  // namespace lift
