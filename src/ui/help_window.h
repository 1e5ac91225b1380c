#pragma once

#include <string>

#include "ui/text_window.h"

namespace lift {

/// The instruction at the top of the screen. Touches reach the scene only while it is open.
class HelpWindow : public TextWindow {
 public:
  static HelpWindow* Instance();
  HelpWindow();

  /// Sets the text and, unless `revision` is true, shows the window.
  void SetText(const std::string& text, bool revision = false);

 private:
  void Start() override;
  void Update() override;
  void OnFitted(float textHeight) override;
  void PlaceAtTop();
};

}  // namespace lift
