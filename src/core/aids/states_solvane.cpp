/*
 * Keeps an ordered list of steps whose completed ones form a prefix. GetStep lengthens the prefix
 * by one at most, GoToStepAtNumber sets its length, and AddStep appends open steps behind it.
 */
#include "core/aids/states_solvane.h"

#include <algorithm>

#include "engine/instance.h"

namespace lift {

States_solvane* States_solvane::Instance() {
  return FindInstance<States_solvane>(
      Log::Error, "Trying to access the states object but the script isn't in the scene");
}

void States_solvane::AddStep(const std::string& step,
                             const std::vector<std::string>& clickobjects) {
  steps_.push_back({step, clickobjects});
}

std::string States_solvane::GoToStepAtNumber(int number) {
  if (number < 1 || number > GetTotalSteps()) return "";
  // Also jumps backwards: with 4 steps and `number` 2, indexes 0 and 1 become completed while 2
  // and 3 are open again.
  for (int index = 0; index < GetTotalSteps(); ++index) steps_[index].completed = index < number;
  return steps_[number - 1].name;
}

std::string States_solvane::GetStep(const std::string& clickobject) {
  // The completed steps always come first, so only one step is due.
  const auto due = std::ranges::find(steps_, false, &Step::completed);
  // With every step completed there is nothing to dereference, so the end is tested first. An
  // object of a later step gets "false" too.
  if (due == steps_.end() || std::ranges::count(due->clickObjects, clickobject) == 0)
    return "false";
  due->completed = true;
  return due->name;
}

int States_solvane::GetRemainingSteps() const {
  return static_cast<int>(std::ranges::count(steps_, false, &Step::completed));
}

}  // namespace lift
