/*
 * Keeps the grabbed spot of a panel under the pointer: a press on the title bar stores the offset
 * within the parent panel, and drags correct the position against it.
 */
#include "ui/drag_panel.h"

#include <glm/common.hpp>

#include "engine/engine.h"

namespace lift {

void DragPanel::Awake() {
  const auto titleBar = Object().element.As<ui::PointerArea>();
  panelRect_ = titleBar.Parent().As<ui::Rectangle>();
  titleBar.OnPointerDown([this](Vec2 point) { OnPointerDown(point); });
  titleBar.OnDrag([this](Vec2 point) { OnDrag(point); });
}

void DragPanel::OnPointerDown(Vec2 screenPoint) {
  panelRect_.MoveToFront();
  pointerOffset_ = panelRect_.ScreenToLocal(screenPoint);
}

void DragPanel::OnDrag(Vec2 screenPoint) {
  // Grabbed at local (10, 5) with the pointer now at local (14, 5), the panel moves by (4, 0).
  // Only the pointer is clamped, so the panel's edges may pass the canvas.
  const Vec2 slip = panelRect_.ScreenToLocal(ClampToWindow(screenPoint)) - pointerOffset_;
  panelRect_.SetAnchoredPosition(panelRect_.AnchoredPosition() + slip);
}

Vec2 DragPanel::ClampToWindow(Vec2 screenPoint) {
  const auto canvas = TheEngine().Canvas().ScreenCorners();
  return glm::clamp(screenPoint, canvas.min, canvas.max);
}

}  // namespace lift
