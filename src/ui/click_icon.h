#pragma once

#include <string>
#include <vector>

#include "scene/listener_rows.h"
#include "ui/expandable_item.h"

namespace lift {

/// The step listener that offers three pictures to choose from. From its opening until
/// `DeactivateHUD`, scene picking is switched off.
class ClickIcon : public ExpandableItem {
 public:
  static constexpr int kSlots = 3;

  static ClickIcon* Instance();
  ClickIcon();

  /// Opens after each of the first three states; a state's first row counts. Slot i shows the
  /// picture `icons[i]` and sends `returnstates[i]`; a slot whose picture is missing stays hidden.
  /// `correctIcon` is the slot, from 0, that the hint marks.
  void AddClickHUD(const std::vector<std::string>& state, const std::vector<std::string>& icons,
                   const std::vector<std::string>& returnstates, int correctIcon = -1);
  /// A state without a row closes the popup.
  void UpdateClickIconHUD(const std::string& state);
  /// Closes the popup and gives picking back.
  void DeactivateHUD();
  /// Hides the popup and sends the return state of that slot, counted from 0.
  void Clicked(int slot);

  /// True from a choice until the popup is closed or opened again; picking is still off.
  bool IsAwaitingReaction() const { return IsActive && chosen_; }

  /// The hint shows only while all three are true. The last is the trainee's request.
  bool Help = false;
  bool HighLightEnabled = false;
  bool ShowHighLight = false;
  /// True from the opening until `DeactivateHUD`.
  bool IsActive = false;

 private:
  struct Choice {
    std::string icon;
    std::string returnState;
  };
  struct CHUD {
    std::vector<Choice> choices;
    int correct = -1;
  };

  void Start() override;
  void Update() override;
  void ActiveHUD(const CHUD& row);
  Routine StartDelay();
  ui::Element HighLight(int slot) const;
  void HideHighLights();

  ListenerRows<CHUD> rows_;
  CHUD open_;
  bool chosen_ = false;
  float pulsePhase_ = 0;
};

}  // namespace lift
