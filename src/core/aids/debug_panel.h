#pragma once

#include "engine/component.h"

namespace lift {

/// A panel for jumping to a step, which stays off screen. Its interface holds "DebugWindow",
/// "StepDropDown" and "version"; the scene value `Simulation` names the object that it drives.
class DebugPanel : public Component {
 public:
  static DebugPanel* Instance();
  DebugPanel();

  /// Has no effect: nothing brings the panel on screen.
  void EnableDebug() {}
  /// Sends "DebugStep" with the chosen step, counted from 1; a `number` of -1 is sent as it is.
  void SelectedNumber(int number);

  bool DebugTest = false;

 private:
  void Start() override;
  void MoveOffScreen() const;
};

}  // namespace lift
