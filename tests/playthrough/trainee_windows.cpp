// How the trainee works the HUD's windows.

#include <algorithm>
#include <stdexcept>

#include "playthrough/progress.h"
#include "playthrough/sight.h"
#include "playthrough/trainee.h"
#include "ui/click_icon.h"
#include "ui/knowledge_test.h"
#include "ui/test_window.h"

namespace lift::test {

/// Works the frontmost window; false when none is open but the help.
bool Trainee::WorkWindows() {
  if (OpenWindows().empty() || ActiveWindows::Instance()->ReadyForClick()) return false;
  // The order of these checks decides which window is worked when several are open.
  if (IsOpen("TestWindow")) {
    const int right = TestWindow::Instance()->CorrectAnswer();
    // No correct answer yet means that there is nothing to tick, and the caller lets a frame pass.
    // To fail on purpose, a right answer of 1 gives 2, and a right answer of 3 gives 1.
    return right > 0 && AnswerQuestion("TestWindow", passing_ ? right : right == 1 ? 2 : 1);
  }
  if (IsOpen("TakeTestWindow")) return Press("TakeTestWindow", "TestButton");
  if (IsOpen("MessageWindow")) {
    if (!mischief_) faults_.insert("the main road was refused before " + DueName());
    return Press("MessageWindow", "Button");
  }
  if (IsOpen("ClickIcon")) return WorkPopup();
  if (IsOpen("KnowledgeTest")) {
    // Box 1 is ticked when no correct answer is known.
    return AnswerQuestion("KnowledgeTest", std::max(KnowledgeTest::Instance()->CorrectAnswer(), 1));
  }
  if (IsOpen("RevisionBox")) {
    if (device_.IsShown("RevisionBox/VideoErrorWindow")) {
      throw std::runtime_error("A video failed: " + device_.TextOf("RevisionBox/VideoErrorText"));
    }
    return Press("RevisionBox", "RightButton");
  }
  if (IsOpen("InfoWindow")) return Press("InfoWindow", "Button");
  return IsOpen("ComponentsWindow") && Press("ComponentsWindow", "NextButton");
}

bool Trainee::Press(const std::string& window, const std::string& button) {
  const std::string path = window + '/' + button;
  // False is no failure here: PlayWhile runs a frame and tries again until its patience ends.
  if (!device_.CanTap(path)) {
    // The trainee may have slid the window away, and brings it back.
    if (mischief_ && !device_.IsShown(window) && mischief_->OneIn(20) &&
        device_.CanTap("ExpandCollapse")) {
      device_.Tap("ExpandCollapse");
    }
    return false;
  }
  // Waiting for the dim phase first avoids a pulse that is already fading. Both waits end after
  // 2.5 s, so a component without a pulse does not block the run.
  if (album_ && window == "ComponentsWindow") {
    // The picture is to show the next pulse at its height.
    (void)device_.RunUntil(std::not_fn(IsPulseBright), 2.5);
    (void)device_.RunUntil(IsPulseBright, 2.5);
  }
  // The window is read before the press, which may close it or change its text.
  Study(window);
  device_.Press(path);
  return true;
}

bool Trainee::AnswerQuestion(const std::string& window, int answer) {
  // Asked first, so that one call ticks a box and a later one moves on.
  if (device_.CanTap(window + "/NextButton")) return Press(window, "NextButton");
  if (mischief_ && mischief_->OneIn(3)) answer = 1 + mischief_->Below(4);
  const std::string box = "ToggleButton" + std::to_string(answer);
  // A box out of reach goes through Press, which can bring back a window that was slid away. One
  // within reach is pressed directly, so the window is studied only when Next follows.
  if (!device_.CanTap(window + '/' + box)) return Press(window, box);
  device_.Press(window + '/' + box);
  return true;
}

bool Trainee::WorkPopup() {
  const Move* move = DueMove();
  // Slots count from 0 and the names from 1, so slot 0 is "Selected1" and "HighLight1".
  const auto button = [](int slot) { return "Selected" + std::to_string(slot + 1); };
  int slot = 0;
  // The choice is found by its picture. If two slots show the same one, the first is taken, and a
  // slot equal to kSlots means that none matched.
  while (move && slot < ClickIcon::kSlots &&
         device_.Find<ui::Image>("ClickIcon/" + button(slot)).Sprite() != move->icon) {
    ++slot;
  }
  const bool known = move && slot < ClickIcon::kSlots;
  if (mischief_) {
    if (!known || mischief_->OneIn(4)) slot = mischief_->Below(ClickIcon::kSlots);
  } else if (!known) {
    throw std::runtime_error("The popup does not offer the choice for " + DueName());
  } else if (move->hinted && move->choiceHinted) {
    const std::string mark = "ClickIcon/HighLight" + std::to_string(slot + 1);
    device_.Press("HintButton");
    if (!device_.RunUntil([&] { return device_.IsShown(mark); }, 3)) {
      faults_.insert("the hint does not mark the choice for " + DueName());
    }
  }
  if (!Press("ClickIcon", button(slot))) return false;
  // Counted only after the press, so that the touch and the choice belong to the same move. If the
  // choice finished the step, PlayWhile sets the count back to 0.
  ++tries_;
  return true;
}

}  // namespace lift::test
