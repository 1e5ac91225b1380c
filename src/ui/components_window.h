#pragma once

#include <string>

#include "ui/text_window.h"

namespace lift {

/// Describes one component of the lift during a tour.
class ComponentsWindow : public TextWindow {
 public:
  static ComponentsWindow* Instance();
  ComponentsWindow();

  /// Shows `text`. With `showRevision`, Next also opens the revision box as it stands.
  void SetText(const std::string& text, bool showRevision);
  /// Closes the window and sends `ReturnState`, even an empty one.
  void NextButton();
  /// Shows or hides the button "previous", to which nothing is bound.
  void SetPriviousEnabled(bool enabled);

  std::string ReturnState;

 private:
  void Start() override;

  bool showRevisionAfter_ = false;
};

}  // namespace lift
