#pragma once

#include <string>

#include "engine/component.h"

namespace lift {

/// The report of the latest failure that the trainee must see, kept for the error screen.
class Error : public Component {
 public:
  static Error& Instance();

  /// Fills the report and loads the error screen. `message` is label markup.
  void SetError(const std::string& message, bool backtologin, bool hidemaintext = false);

  std::string GetErrorText() const { return "<b>Error details:</b>\n\n" + message_; }
  /// Whether the error screen leads to the login rather than to the menu.
  bool GetBackToLogin() const { return returnToLogin_; }
  /// Whether the error screen leaves out its general explanation.
  bool HideMainText() const { return hideMainText_; }

 private:
  void Awake() override;

  std::string message_;
  bool returnToLogin_ = false;
  bool hideMainText_ = false;
};

}  // namespace lift
