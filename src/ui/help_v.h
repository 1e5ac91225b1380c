#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace lift {

/// The step listener that tells the trainee what to do next. It holds the picking lock from an
/// accepted step until that step's text is shown and the camera has arrived.
class HelpV : public Component {
 public:
  static HelpV& Instance();
  HelpV();

  /// Shows the text of the id `text`, `time` seconds after any of the states. A state's first row
  /// counts. No attention icon is drawn.
  void AddHelpText(const std::vector<std::string>& statearr, const std::string& text,
                   float time = 0, int attentionIconHeight = -1);
  /// These states close the help window and cancel a text that is still waiting.
  void HideText(const std::vector<std::string>& statearr);

  /// A repeat of the last state is ignored.
  void UpdateHelp(const std::string& state);
  /// Closes the window and cancels a waiting text, whose picking lock stays taken.
  void HideHelpTextBeforeQuestion();

  /// Chooses the row of that index and shows its text at once.
  void SetHelpState(int state);
  /// Shows the text chosen by `SetHelpState`.
  void ShowHelpText();
  void HideHelpText();

  /// Showing a text also starts the `Highlight2` rows of its state. Also a scene value.
  bool EnableHoverHighLight = false;

 private:
  struct Row {
    std::string state;
    std::string text;
    float delay;
  };

  void Awake() override;
  Routine Present(Row row);

  std::vector<Row> rows_;
  std::vector<std::string> hideStates_;
  std::string currentState_;
  std::string helpText_;
};

}  // namespace lift
