#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace lift {

/// A step listener that opens a window with a text and a button, which sends the row's return
/// state. It holds the picking lock from the moment a row fires until a hide state arrives.
class Presenter : public Component {
 public:
  /// Shows the text of the id `text`, `time` seconds after any of the states; `callback` is the
  /// return state. A state's first row counts. No attention icon is drawn.
  void AddText(const std::vector<std::string>& statearr, const std::string& text, float time = 0,
               const std::string& callback = {}, int attentionIconHeight = -1,
               bool attentionLeft = false);
  /// These states release the picking lock, unless they have a row.
  void AddHideState(const std::vector<std::string>& statearr);
  /// Has no effect.
  void AddRemoveState(const std::vector<std::string>& /*statearr*/) {}

  /// A repeat of the last state is ignored. The help switch makes no difference.
  void UpdateComponents(bool help, const std::string& state);
  /// True from the moment a row fires until a hide state arrives.
  bool Enabled() const { return enabled_; }

  /// Chooses the row of that index and shows its text at once.
  void SetState(int state);
  /// Shows the text chosen by `SetState`, if `h`.
  void ShowText(bool h = true);
  /// Has no effect: only its button closes the window.
  void HideText() {}

 protected:
  Presenter();

  virtual void SetReturnState(const std::string& returnState) = 0;
  virtual void OpenWindow(const std::string& text) = 0;

 private:
  struct Row {
    std::string state;
    std::string text;
    float delay;
    std::string returnState;
  };

  Routine Present(Row row);

  std::vector<Row> rows_;
  std::vector<std::string> hideStates_;
  std::string currentState_;
  std::string helpText_;
  bool enabled_ = false;
};

}  // namespace lift
