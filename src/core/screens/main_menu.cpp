/*
 * Builds the menu by walking the modules in course order and deriving each button's marks and lock
 * from the scores. The tap counter and the developer chord both end in EnableDebug, which changes
 * only the buttons and no score.
 */
#include "core/screens/main_menu.h"

#include "core/developer_chord.h"
#include "core/global.h"
#include "engine/text.h"

namespace lift {
namespace {

constexpr float kLockedAlpha = 0.6f;
constexpr int kTapsToUnlock = 16;

}  // namespace

MainMenu::MainMenu() { Receive("Clicked", &MainMenu::Clicked); }

void MainMenu::Start() {
  SetText("HeadLineText", Heading("comp_subheadline"));

  const Global& global = Global::Instance();
  // Starts true so that the first module is open without any predecessor.
  bool reached = true;
  for (const CourseModule& module : CourseSetup::Current().modules) {
    const auto button = Item<ui::Button>(module.name);
    button.SetActive(true);
    button.Caption().SetText("• " + Heading("menu_button_" + ToLower(module.name)));
    button.Get<ui::Label>("Title").SetText(Heading(module.textKey + "_headline"));

    const int score = global.Offline ? kNoScore : global.GetScore(module.id);
    const bool passed = score > kScoreFailed;
    button.Get("Passed").SetActive(passed);
    button.Get("Failed").SetActive(score == kScoreFailed);
    SetOpen(module, global.Offline || reached || passed);
    // With the scores passed, failed and none, the first two modules are open and the third is
    // locked, because the second was not passed.
    reached = passed;
  }
}

void MainMenu::Update() {
  if (DeveloperChordPressed()) EnableDebug();
}

void MainMenu::Clicked() {
  // The sixteenth tap unlocks, and the count then starts afresh.
  if (++numberOfClicks_ < kTapsToUnlock) return;
  numberOfClicks_ = 0;
  EnableDebug();
}

void MainMenu::EnableDebug() {
  for (const CourseModule& module : CourseSetup::Current().modules) SetOpen(module, true);
}

void MainMenu::SetOpen(const CourseModule& module, bool open) const {
  const ui::Element button = Item(module.name);
  button.SetInteractable(open);
  button.SetAlpha(open ? 1 : kLockedAlpha);
}

}  // namespace lift
