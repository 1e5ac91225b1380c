#pragma once

#include "ui/expandable_item.h"

namespace lift {

/// The button with which the trainee asks what to do next.
class HintButton : public ExpandableItem {
 public:
  static HintButton* Instance();
  HintButton();

  /// Reveals the right choice of an open popup, or else the objects that are due.
  void ShowHint();

 private:
  void Start() override { SetActive(true); }
};

}  // namespace lift
