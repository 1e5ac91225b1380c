/*
 * Follows the module's states and passes the matching text to the help window. `UpdateHelp`
 * cancels the previous presentation and starts `Present`, which locks picking, waits, shows the
 * text and unlocks once the camera rests. States in `hideStates_` close the window instead. The
 * message handlers work beside this on `helpText_`, a separate choice by row index.
 */
#include "ui/help_v.h"

#include <algorithm>

#include "core/text_util.h"
#include "engine/instance.h"
#include "scene/highlight.h"
#include "scene/mouse_over_object.h"
#include "scene/move_camera.h"
#include "ui/help_window.h"

namespace lift {

namespace {

void ShowInWindow(const std::string& textId) {
  if (auto* window = HelpWindow::Instance()) window->SetText(Localised(textId));
}

bool CameraIsFlying() {
  const auto* camera = MoveCamera::Instance();
  return camera && camera->IsMoving();
}

}  // namespace

HelpV& HelpV::Instance() { return FindOrCreateInstance<HelpV>("HelpV"); }

HelpV::HelpV() {
  Receive("SetHelpState", &HelpV::SetHelpState);
  Receive("ShowHelpText", &HelpV::ShowHelpText);
  Receive("HideHelpText", &HelpV::HideHelpText);
}

void HelpV::Awake() { EnableHoverHighLight = SceneValues().GetBool("EnableHoverHighLight"); }

void HelpV::AddHelpText(const std::vector<std::string>& statearr, const std::string& text,
                        float time, int /*attentionIconHeight*/) {
  // Each state gets a row of its own, so the index taken by `SetHelpState` counts states, not
  // calls.
  for (const std::string& state : statearr) rows_.push_back({state, text, time});
}

void HelpV::HideText(const std::vector<std::string>& statearr) {
  hideStates_.insert(hideStates_.end(), statearr.begin(), statearr.end());
}

void HelpV::UpdateHelp(const std::string& state) {
  // `currentState_` starts empty, so an empty state is ignored too until another has come.
  if (state == currentState_) return;
  currentState_ = state;
  if (const auto row = std::ranges::find(rows_, state, &Row::state); row != rows_.end()) {
    StopAllRoutines();
    StartRoutine(Present(*row));
  }
  if (std::ranges::count(hideStates_, state) > 0) HideHelpTextBeforeQuestion();
}

// The row is taken by value because the routine outlives the call, and a later `AddHelpText` may
// move the elements of `rows_`.
Routine HelpV::Present(Row row) {
  LockPicking();
  HideHelpText();
  co_await Seconds(row.delay);

  ShowInWindow(row.text);
  if (EnableHoverHighLight) {
    if (auto* highlight = Highlight2::Instance()) highlight->UpdateHighlight(row.state);
  }
  while (CameraIsFlying()) co_await Seconds(1);
  // The camera is checked once a second, so the lock can outlast the flight by about a second.
  UnlockPicking();
}

void HelpV::HideHelpTextBeforeQuestion() {
  StopAllRoutines();
  HideHelpText();
}

void HelpV::SetHelpState(int state) {
  if (state < 0 || state >= std::ssize(rows_)) {
    Log::Error("There is no help row " + std::to_string(state));
    return;
  }
  // Only this line sets `helpText_`. The texts shown by `Present` do not change what
  // `ShowHelpText` brings back.
  helpText_ = rows_[state].text;
  ShowHelpText();
}

void HelpV::ShowHelpText() { ShowInWindow(helpText_); }

void HelpV::HideHelpText() {
  if (auto* window = HelpWindow::Instance()) window->Hide();
}

}  // namespace lift
