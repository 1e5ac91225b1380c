#pragma once

#include "ui/expandable_item.h"

namespace lift {

/// The button, also worked by the key H, that clears the view of windows and brings them back.
/// Scene values: `Expand` and `Collapse`, its pictures while the windows are away and in view.
class ExpandCollapse : public ExpandableItem {
 public:
  static ExpandCollapse* Instance();
  ExpandCollapse();

  void ExpandCollapseClick();

 private:
  void Update() override;

  bool expanded_ = true;
};

}  // namespace lift
