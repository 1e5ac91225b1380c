/*
 * Sets up a text window in Awake and lets callers replace its text through a static method.
 * Centring and scrolling exclude each other, so HandleCenterText sets both the label and the
 * scroll view.
 */
#include "ui/multi_window.h"

#include "engine/engine.h"

namespace lift {

void MultiWindow::SetText(const std::string& text) {
  if (const auto* window = TheEngine().FindComponent<MultiWindow>()) {
    window->Object().element.Get<ui::Label>("Text").SetText(text);
  }
}

void MultiWindow::Awake() {
  HandleScroll(SceneValues().GetBool("EnableScroll", true));
  // Runs second, because it calls HandleScroll as well and the later call stands.
  HandleCenterText(SceneValues().GetBool("CenterText"));
}

void MultiWindow::HandleScroll(bool enabledScroll) {
  const auto view = Object().element.Get<ui::ScrollView>("ScrollView");
  view.SetScrollsVertically(enabledScroll);
  view.SetPermanentScrollbar(!enabledScroll);
}

void MultiWindow::HandleCenterText(bool centeredText) {
  using enum ui::Label::Alignment;
  HandleScroll(!centeredText);
  const auto label = Object().element.Get<ui::Label>("Text");
  label.SetAlignment(centeredText ? MiddleCenter : UpperLeft);
  label.As<ui::Rectangle>().SetPivot(centeredText ? Vec2(0.5f, 0.5f) : Vec2(0, 1));
}

}  // namespace lift
