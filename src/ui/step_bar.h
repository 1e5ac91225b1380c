#pragma once

#include "ui/expandable_item.h"

namespace lift {

/// The box that shows the progress of the exercise. The scenario writes the figures.
class StepBar : public ExpandableItem {
 public:
  static StepBar* Instance();
  StepBar();

  /// Every 25th tap turns on debug mode and, 5 seconds later, offers the test.
  void Clicked();

 private:
  void Start() override;
  Routine SkipToTest();

  int debugTouches_ = 0;
};

}  // namespace lift
