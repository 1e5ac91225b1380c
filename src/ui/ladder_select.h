#pragma once

#include <string>

#include "ui/expandable_item.h"

namespace lift {

/// A choice of three pictures that stays open until the right one is picked. No module uses it yet.
/// Scene value: `SimulationObject`, the object that gets the right pick as the message "Clicked".
class LadderSelect : public ExpandableItem {
 public:
  static LadderSelect* Instance();
  LadderSelect();

  /// `correct` is the name that the right button passes to `Clicked`.
  void ShowLadderSelect(const std::string& image1, const std::string& image2,
                        const std::string& image3, const std::string& correct);
  void Clicked(const std::string& buttonName);

 private:
  void Start() override { HideInstant(); }

  std::string answeredCorrect_;
};

}  // namespace lift
