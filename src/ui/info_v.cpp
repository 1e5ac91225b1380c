/*
 * Forwards the return state and the text to the info window; when there is no such window, both
 * calls do nothing.
 */
#include "ui/info_v.h"

#include "engine/instance.h"
#include "ui/info_window.h"

namespace lift {

InfoV& InfoV::Instance() { return FindOrCreateInstance<InfoV>("InfoV"); }

void InfoV::SetReturnState(const std::string& returnState) {
  if (auto* window = InfoWindow::Instance()) window->ReturnState = returnState;
}

void InfoV::OpenWindow(const std::string& text) {
  if (auto* window = InfoWindow::Instance()) window->SetText(text);
}

}  // namespace lift
