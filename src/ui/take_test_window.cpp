#include "ui/take_test_window.h"

#include "core/global.h"
#include "core/text_util.h"
#include "engine/instance.h"
#include "ui/test_window.h"

namespace lift {

namespace {

constexpr double kDoubleTapSeconds = 0.5;

}  // namespace

TakeTestWindow* TakeTestWindow::Instance() {
  return FindInstance<TakeTestWindow>(Log::Info, "The take-test window is missing from the scene");
}

void TakeTestWindow::Awake() {
  Log::Info("Starting Take Test Window");
  const bool doneEarlier = Global::Instance().GetModuleStatus() == kTestPending;
  Text(Localised(doneEarlier ? "already_completed" : "take_test_text"));
  Center();
  HideInstant();
}

void TakeTestWindow::Offer() {
  if (TestWindow::IsRunning()) return;
  Show();
  // The window comes up under the finger that did the last step, and a double tap there must not
  // throw the finished exercise away.
  const ui::Element redo = Part("RedoButton");
  redo.SetInteractable(false);
  StartRoutine(After(kDoubleTapSeconds, [redo] { redo.SetInteractable(true); }));
}

void TakeTestWindow::Center() {
  Log::Info("Centering Take Test Window");
  ExpandableItem::Center();
}

}  // namespace lift
