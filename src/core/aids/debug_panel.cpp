/*
 * Turns a choice in the panel's drop-down into a "DebugStep" message for the object that the scene
 * value "Simulation" names. The constructor registers the handler; both start-up and every choice
 * push the window off screen.
 */
#include "core/aids/debug_panel.h"

#include "core/global.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

DebugPanel* DebugPanel::Instance() {
  return FindInstance<DebugPanel>(Log::Warning,
                                  "Could not find the debug panel, please add the fade script to "
                                  "the canvas and make sure it is in the scene");
}

DebugPanel::DebugPanel() { Receive("SelectedNumber", &DebugPanel::SelectedNumber); }

void DebugPanel::Start() {
  Object().element.Get<ui::Label>("version").SetText(VersionText() + " " +
                                                     Global::Instance().Language);
  MoveOffScreen();
}

void DebugPanel::SelectedNumber(int number) {
  MoveOffScreen();
  // The drop-down counts from 0 and steps count from 1, so its value 0 sends step 1. Apart from
  // -1, `number` itself is ignored.
  const int step =
      number == -1 ? -1 : Object().element.Get<ui::DropDown>("StepDropDown").Value() + 1;
  if (SceneObject* simulation = TheEngine().FindObject(SceneValues().GetString("Simulation"))) {
    simulation->SendMessage("DebugStep", step);
  }
}

void DebugPanel::MoveOffScreen() const {
  Object()
      .element.Get<ui::Rectangle>("DebugWindow")
      .SetAnchoredPosition(-10.0f * TheEngine().screen.size);
}

}  // namespace lift
