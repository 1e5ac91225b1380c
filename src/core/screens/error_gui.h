#pragma once

#include "core/screens/screen_script.h"

namespace lift {

/// The screen that shows the error report.
class ErrorGUI : public ScreenScript {
 public:
  ErrorGUI();

  /// Leads to the login or to the menu, as the report says.
  void GoToMain();

 private:
  void Start() override;
};

}  // namespace lift
