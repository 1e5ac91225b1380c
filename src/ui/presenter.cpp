/*
 * Matches each new state against rows of texts and opens the matching one after its delay.
 * UpdateComponents drives this, Present does the waiting, and subclasses supply the window through
 * SetReturnState and OpenWindow. SetState and ShowText are a second way in, which opens a row's
 * text directly and leaves the return state and the picking lock alone.
 */
#include "ui/presenter.h"

#include <algorithm>

#include "core/text_util.h"
#include "engine/log.h"
#include "scene/mouse_over_object.h"

namespace lift {

Presenter::Presenter() {
  Receive("SetState", &Presenter::SetState);
  Receive("ShowText", &Presenter::ShowText);
  Receive("HideText", &Presenter::HideText);
}

void Presenter::AddText(const std::vector<std::string>& statearr, const std::string& text,
                        float time, const std::string& callback, int /*attentionIconHeight*/,
                        bool /*attentionLeft*/) {
  for (const std::string& state : statearr) rows_.push_back({state, text, time, callback});
}

void Presenter::AddHideState(const std::vector<std::string>& statearr) {
  hideStates_.insert(hideStates_.end(), statearr.begin(), statearr.end());
}

void Presenter::UpdateComponents(bool /*help*/, const std::string& state) {
  if (state == currentState_) return;
  currentState_ = state;
  if (const auto row = std::ranges::find(rows_, state, &Row::state); row != rows_.end()) {
    StartRoutine(Present(*row));
    enabled_ = true;
    LockPicking();
  } else if (std::ranges::count(hideStates_, state) > 0) {
    enabled_ = false;
    UnlockPicking();
  }
}

// Takes its row by value, since AddText may move the elements of rows_ while the delay runs.
Routine Presenter::Present(Row row) {
  co_await Seconds(row.delay);
  SetReturnState(row.returnState);
  OpenWindow(Localised(row.text));
}

void Presenter::SetState(int state) {
  // With 3 rows, the indices 0 to 2 pass.
  if (state < 0 || state >= std::ssize(rows_)) {
    Log::Error("There is no dialog row " + std::to_string(state));
    return;
  }
  helpText_ = rows_[state].text;
  ShowText();
}

void Presenter::ShowText(bool h) {
  if (h) OpenWindow(Localised(helpText_));
}

}  // namespace lift
