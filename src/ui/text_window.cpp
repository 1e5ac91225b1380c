/*
 * Fits a window to its label's preferred height plus a fixed frame, up to a limit.
 */
#include "ui/text_window.h"

#include <algorithm>
#include <utility>

namespace lift {

TextWindow::TextWindow(std::string className, float frame, float tallest)
    : ExpandableItem(std::move(className)), frame_(frame), tallest_(tallest) {}

std::string TextWindow::Text() const { return Part<ui::Label>("ComponentsText").Text(); }

void TextWindow::Text(const std::string& text) {
  const auto label = Part<ui::Label>("ComponentsText");
  label.SetText(text);
  const float height = label.PreferredHeight();
  Window().SetHeight(std::min(height + frame_, tallest_));
  // The hook gets the height before the limit, so it can exceed the window's.
  OnFitted(height);
}

}  // namespace lift
