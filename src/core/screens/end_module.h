#pragma once

#include "core/screens/screen_script.h"

namespace lift {

/// The screen after the last module. Opening it deletes every stored module status.
class EndModule : public ScreenScript {
 public:
  EndModule();

  /// Forgets the login and returns to the start.
  void LogOut();
  /// Switches the waiting sign off once the results are sent.
  Routine Checkfordata();

 private:
  void Start() override;
};

}  // namespace lift
