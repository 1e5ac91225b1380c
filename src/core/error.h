#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace lift {

/// The report of the latest failure that the trainee must see, kept for the error screen.
class Error : public Component {
 public:
  static Error& Instance();

  /// Fills the report and loads the error screen. `message` is label markup. While a hold lives,
  /// the screen waits, and comes up in the first frame after the last hold has gone.
  void SetError(const std::string& message, bool backtologin, bool hidemaintext = false);
  /// Keeps the error screen back for as long as the returned token lives, so that what the trainee
  /// is doing can be finished first. Any number may be held at once.
  [[nodiscard]] std::shared_ptr<void> Hold();

  std::string GetErrorText() const { return "<b>Error details:</b>\n\n" + message_; }
  /// Whether the error screen leads to the login rather than to the menu.
  bool GetBackToLogin() const { return returnToLogin_; }
  /// Whether the error screen leaves out its general explanation.
  bool HideMainText() const { return hideMainText_; }

 private:
  void Awake() override;
  void Update() override;
  bool IsHeld();

  std::vector<std::weak_ptr<void>> holds_;
  bool waiting_ = false;
  std::string message_;
  bool returnToLogin_ = false;
  bool hideMainText_ = false;
};

}  // namespace lift
