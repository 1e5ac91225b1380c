#pragma once

#include <string>

#include "ui/text_window.h"

namespace lift {

/// A centred dialog with one button.
class InfoWindow : public TextWindow {
 public:
  static InfoWindow* Instance();
  InfoWindow();

  /// Shows `text`. An empty `buttonName` keeps the button's caption; `returntext` is not used.
  void SetText(const std::string& text, const std::string& returntext = {},
               const std::string& buttonName = {});
  /// Closes the dialog and sends `ReturnState`, unless it is empty.
  void Clicked();

  std::string ReturnState;

 private:
  void Awake() override;
};

}  // namespace lift
