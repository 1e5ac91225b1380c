/*
 * Opens a dialog with a given text and, on its button, closes it and reports `ReturnState` to the
 * simulation. That state is set separately and is kept after sending, until someone changes it.
 */
#include "ui/info_window.h"

#include "core/callback.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

InfoWindow* InfoWindow::Instance() {
  return FindInstance<InfoWindow>(Log::Info, "The info window is missing from the scene");
}

InfoWindow::InfoWindow() : TextWindow("InfoWindow") { Receive("Clicked", &InfoWindow::Clicked); }

void InfoWindow::Awake() {
  SetActive(true);
  Part<ui::Button>("Button").Caption().SetText(Localised("begin_module"));
  Center();
  HideInstant();
}

void InfoWindow::SetText(const std::string& text, const std::string& returntext,
                         const std::string& buttonName) {
  if (!buttonName.empty()) Part<ui::Button>("Button").Caption().SetText(buttonName);
  ReturnText = returntext;
  Text(text);
  Show();
}

void InfoWindow::Clicked() {
  // `Hide` clears `IsVisible` at once, so a second click during the fade sends nothing.
  if (!IsVisible) return;
  // Hiding comes first, so that a callback that opens the dialog again is not undone.
  Hide();
  if (!ReturnState.empty()) SendSimCallback(ReturnState, Delivery::Once);
}

}  // namespace lift
