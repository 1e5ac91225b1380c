#pragma once

#include <limits>
#include <string>

#include "ui/expandable_item.h"

namespace lift {

/// A window whose height follows the text in its label "ComponentsText".
class TextWindow : public ExpandableItem {
 public:
  std::string Text() const;

 protected:
  /// What a dialog needs beside its text: margins and a row of buttons.
  static constexpr float kDialogFrame = 105;

  using ExpandableItem::ExpandableItem;

  /// Shows `text` and makes the window `frame` units higher than the text, up to `tallest`.
  /// Returns the height of the text.
  float FitText(const std::string& text, float frame,
                float tallest = std::numeric_limits<float>::max());
};

}  // namespace lift
