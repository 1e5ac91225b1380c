/*
 * Labels the progress box and counts the taps on it as a way to the test. Clicked counts, and
 * SkipToTest turns on debug mode, colours the box green for 5 seconds and then offers the test.
 */
#include "ui/step_bar.h"

#include "core/global.h"
#include "core/text_util.h"
#include "engine/instance.h"
#include "ui/take_test_window.h"

namespace lift {

namespace {

constexpr int kDebugTaps = 25;

}  // namespace

StepBar* StepBar::Instance() {
  return FindInstance<StepBar>(Log::Info,
                               "Could not find the step box, please attach the script to stepbox "
                               "object and make sure it is in the scene");
}

StepBar::StepBar() : ExpandableItem("StepBar") { Receive("Clicked", &StepBar::Clicked); }

void StepBar::Start() {
  Part<ui::Label>("CompletedText").SetText(Localised("completed_steps"));
  SetActive(true);
}

void StepBar::Clicked() {
  // Taps 1 to 24 stop here; the 25th resets the count and goes on.
  if (++debugTouches_ < kDebugTaps) return;
  debugTouches_ = 0;
  StartRoutine(SkipToTest());
}

Routine StepBar::SkipToTest() {
  const auto image = Window().As<ui::Image>();
  Global::Instance().DebugEnabled = true;
  image.SetColor({0, 1, 0, 1});
  co_await Seconds(5);
  image.SetColor({1, 1, 1, 1});
  Global::Instance().UpdateModuleStatus(kTestPending);
  if (auto* offer = TakeTestWindow::Instance()) offer->Offer();
}

}  // namespace lift
