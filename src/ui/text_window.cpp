#include "ui/text_window.h"

#include <algorithm>

namespace lift {

std::string TextWindow::Text() const { return Part<ui::Label>("ComponentsText").Text(); }

float TextWindow::FitText(const std::string& text, float frame, float tallest) {
  const auto label = Part<ui::Label>("ComponentsText");
  label.SetText(text);
  const float height = label.PreferredHeight();
  Window().SetHeight(std::min(height + frame, tallest));
  return height;
}

}  // namespace lift
