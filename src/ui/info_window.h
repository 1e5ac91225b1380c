#pragma once

#include <string>

#include "ui/text_window.h"

namespace lift {

/// A centred dialog with one button.
class InfoWindow : public TextWindow {
 public:
  static InfoWindow* Instance();
  InfoWindow();

  /// Shows `text`. An empty `buttonName` keeps the button's caption.
  void SetText(const std::string& text, const std::string& returntext = {},
               const std::string& buttonName = {});
  /// Closes the dialog and sends `ReturnState`, unless it is empty.
  void Clicked();

  std::string ReturnState;
  /// As last given to `SetText`; it is never sent.
  std::string ReturnText;

 private:
  void Awake() override;
};

}  // namespace lift
