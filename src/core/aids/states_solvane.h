#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace lift {

/// A simpler step tracker than `States`, for a procedure without wrong-step messages.
class States_solvane : public Component {
 public:
  static States_solvane* Instance();

  void AddStep(const std::string& step, const std::vector<std::string>& clickobjects);
  /// Completes exactly the first `number` steps and returns the name of the last of them. Returns
  /// "" and changes nothing when there is no such step.
  std::string GoToStepAtNumber(int number);
  /// Completes the first due step that lists the object and returns its name, or else "false".
  std::string GetStep(const std::string& clickobject);
  /// `step` is the index of a step.
  std::vector<std::string> GetClickObject(int step) const { return steps_.at(step).clickObjects; }

  int GetRemainingSteps() const;
  int GetTotalSteps() const { return static_cast<int>(steps_.size()); }
  int GetCurrentStep() const { return GetTotalSteps() - GetRemainingSteps(); }

 private:
  struct Step {
    std::string name;
    std::vector<std::string> clickObjects;
    bool completed = false;
  };

  std::vector<Step> steps_;
};

}  // namespace lift
