/*
 * Fills the screen from the shared error report and consults the same report again on leaving to
 * choose the way back.
 */
#include "core/screens/error_gui.h"

#include "core/error.h"
#include "core/scene_loader.h"
#include "engine/engine.h"

namespace lift {

ErrorGUI::ErrorGUI() { Receive("GoToMain", &ErrorGUI::GoToMain); }

void ErrorGUI::Start() {
  const Error& report = Error::Instance();
  Item("MainText").SetActive(!report.HideMainText());
  SetText("Headline", Heading("error_headline"));
  SetText("ContinueText", Onward("tool_grid_continue"));
  SetText("ErrorText", report.GetErrorText());
}

void ErrorGUI::GoToMain() {
  if (Error::Instance().GetBackToLogin()) {
    TheEngine().LoadScene("PassCode");
  } else {
    // This only files a request, unlike the immediate load above.
    SceneLoader::Instance().MainMenu();
  }
}

}  // namespace lift
