#pragma once

#include "ui/expandable_item.h"

namespace lift {

/// The button that leaves a module.
class GoToScene : public ExpandableItem {
 public:
  static GoToScene* Instance();
  GoToScene();

  /// 0 or less opens the menu (a demo starts again), 1001 to 1005 stand for the scene ids 40 to 44,
  /// and any other number is a scene id.
  void StartScene(int scene);

 private:
  void Start() override { SetActive(true); }
};

}  // namespace lift
