/*
 * Passes a presenter's text and return state on to the `ComponentsWindow`, without asking for the
 * revision box; if the scene has no such window, neither is kept.
 */
#include "ui/components_v.h"

#include "engine/instance.h"
#include "ui/components_window.h"

namespace lift {

ComponentsV& ComponentsV::Instance() { return FindOrCreateInstance<ComponentsV>("ComponentsV"); }

void ComponentsV::SetReturnState(const std::string& returnState) {
  if (auto* window = ComponentsWindow::Instance()) window->ReturnState = returnState;
}

void ComponentsV::OpenWindow(const std::string& text) {
  if (auto* window = ComponentsWindow::Instance()) window->SetText(text, false);
}

}  // namespace lift
