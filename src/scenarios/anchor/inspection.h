#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// The check of the ladder and of each part of the anchor-point kit before it is fitted.
class SimAPInspection : public Scenario {
 public:
  SimAPInspection();

 private:
  void OnOpening(bool testPending) override;
  void DefineExercise() override;
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
