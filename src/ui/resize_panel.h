#pragma once

#include "engine/component.h"
#include "engine/interface.h"

namespace lift {

/// Sits on a grip, which is a pointer area, and resizes its parent.
/// Scene values: `minSize` and `maxSize`.
class ResizePanel : public Component {
 public:
  void OnPointerDown(Vec2 screenPoint);
  void OnDrag(Vec2 screenPoint);

 private:
  void Awake() override;

  ui::Rectangle panelRect_;
  Vec2 previousPointerPosition_{0};
};

}  // namespace lift
