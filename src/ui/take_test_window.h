#pragma once

#include "ui/text_window.h"

namespace lift {

/// Offers the test or the exercise again. The scenario shows it and answers its two buttons.
class TakeTestWindow : public TextWindow {
 public:
  static TakeTestWindow* Instance();
  TakeTestWindow() : TextWindow("TakeTestWindow") {}

  /// Shows the window, unless the test has begun.
  void Offer();
  void Center();

 private:
  void Awake() override;
};

}  // namespace lift
