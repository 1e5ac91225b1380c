#pragma once

#include "core/screens/screen_script.h"

namespace lift {

/// The card that presents the current module before its scene loads.
class ModuleSelection : public ScreenScript {
 public:
  ModuleSelection();

  void PressedNext();
  void PressedHome();

 private:
  void Start() override;
};

}  // namespace lift
