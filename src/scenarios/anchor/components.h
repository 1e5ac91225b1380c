#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// The guided tour of the anchor-point kit: four windows, then one question.
class SimAPComponents : public Scenario {
 public:
  SimAPComponents();

 private:
  void DefineExercise() override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
