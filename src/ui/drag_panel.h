#pragma once

#include "engine/component.h"
#include "engine/interface.h"

namespace lift {

/// Sits on a title bar, which is a pointer area, and drags its parent within the canvas.
class DragPanel : public Component {
 public:
  void OnPointerDown(Vec2 screenPoint);
  void OnDrag(Vec2 screenPoint);
  static Vec2 ClampToWindow(Vec2 screenPoint);

 private:
  void Awake() override;

  ui::Rectangle panelRect_;
  Vec2 pointerOffset_{0};
};

}  // namespace lift
