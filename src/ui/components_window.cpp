/*
 * Shows a component's description and reports when the user moves on. `SetText` fills and shows
 * the window and notes whether the revision box should follow. `NextButton` closes it, opens that
 * box if asked to, and sends `ReturnState`, which the caller sets separately.
 */
#include "ui/components_window.h"

#include "core/callback.h"
#include "engine/instance.h"
#include "ui/revision_box.h"

namespace lift {

namespace {

constexpr float kFrame = 130;
constexpr float kTallest = 368;

}  // namespace

ComponentsWindow* ComponentsWindow::Instance() {
  return FindInstance<ComponentsWindow>(
      Log::Info,
      "Could not find components window, please attach the script to componentswindow object and "
      "make sure it is in the scene");
}

ComponentsWindow::ComponentsWindow() : TextWindow("ComponentsWindow", kFrame, kTallest) {
  Receive("NextButton", &ComponentsWindow::NextButton);
  Receive("SetPriviousEnabled", &ComponentsWindow::SetPriviousEnabled);
}

void ComponentsWindow::Start() {
  Place({0, 68});
  HideInstant();
}

void ComponentsWindow::SetText(const std::string& text, bool showRevision) {
  SetActive(true);
  showRevisionAfter_ = showRevision;
  Text(text);
  Show();
}

void ComponentsWindow::NextButton() {
  // A press that arrives while the window is hidden must not send the return state.
  if (!IsVisible) return;
  SetActive(false);
  Hide();
  if (showRevisionAfter_) {
    RevisionBox::Instance().SetActive(true);
    RevisionBox::Instance().Show();
  }
  // Sent last, so that a reaction which shows this window again is not undone by the closing steps
  // above.
  SendSimCallback(ReturnState, Delivery::Once);
}

void ComponentsWindow::SetPriviousEnabled(bool enabled) { Part("previous").SetActive(enabled); }

}  // namespace lift
