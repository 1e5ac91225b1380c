#include "ui/take_test_window.h"

#include "core/global.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

TakeTestWindow* TakeTestWindow::Instance() {
  return FindInstance<TakeTestWindow>(Log::Info, "The take-test window is missing from the scene");
}

void TakeTestWindow::Awake() {
  Log::Info("Starting Take Test Window");
  const bool doneEarlier = Global::Instance().GetModuleStatus() == 1;
  FitText(Localised(doneEarlier ? "already_completed" : "take_test_text"), kDialogFrame);
  Center();
  HideInstant();
}

void TakeTestWindow::Center() {
  Log::Info("Centering Take Test Window");
  ExpandableItem::Center();
}

}  // namespace lift
