#pragma once

#include <limits>
#include <string>

#include "ui/expandable_item.h"

namespace lift {

/// A window whose height follows the text in its label "ComponentsText".
class TextWindow : public ExpandableItem {
 public:
  std::string Text() const;
  /// Sets the text and fits the window to it, without showing it.
  void Text(const std::string& text);

 protected:
  /// What a dialog needs beside its text: margins and a row of buttons.
  static constexpr float kDialogFrame = 105;

  /// The window is `frame` units higher than its text, up to `tallest`.
  explicit TextWindow(std::string className, float frame = kDialogFrame,
                      float tallest = std::numeric_limits<float>::max());

  virtual void OnFitted(float /*textHeight*/) {}

 private:
  float frame_;
  float tallest_;
};

}  // namespace lift
