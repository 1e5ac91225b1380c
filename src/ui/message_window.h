#pragma once

#include "ui/text_window.h"

namespace lift {

/// The message about a step out of order.
class MessageWindow : public TextWindow {
 public:
  static MessageWindow* Instance();
  MessageWindow();

  void ShowText();
  /// Closes the message and lets the scenario take callbacks again.
  void Clicked();

 private:
  void Start() override;
};

}  // namespace lift
