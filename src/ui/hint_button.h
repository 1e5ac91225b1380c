#pragma once

#include "ui/expandable_item.h"

namespace lift {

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
