/*
 * Shows one fixed localised text and waits for its button. ShowText opens the window, and Clicked
 * closes it before it pushes "no" to kShowingErrorMessage, the only state changed here.
 */
#include "ui/message_window.h"

#include "core/callback.h"
#include "core/states.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

MessageWindow* MessageWindow::Instance() {
  return FindInstance<MessageWindow>(Log::Info, "The message window is missing from the scene");
}

MessageWindow::MessageWindow() : TextWindow("MessageWindow") {
  Receive("Clicked", &MessageWindow::Clicked);
}

void MessageWindow::Start() {
  Center();
  HideInstant();
}

void MessageWindow::ShowText() {
  Text(Localised("results_mistake_help"));
  Show();
}

void MessageWindow::Clicked() {
  Hide();
  States::Instance().PushState(kShowingErrorMessage, "no");
}

}  // namespace lift
