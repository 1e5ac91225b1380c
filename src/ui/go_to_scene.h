#pragma once

#include "ui/expandable_item.h"

namespace lift {

/// The buttons that lead to another scene: the way out of a module, and the modules of the menu.
class GoToScene : public ExpandableItem {
 public:
  static GoToScene* Instance();
  GoToScene();

  /// 0 or less opens the menu (a demo starts again), the numbers from 1001 on stand for the
  /// modules of the course in order, and any other number is a scene id.
  void StartScene(int scene);

 private:
  void Start() override { SetActive(true); }
};

}  // namespace lift
