#pragma once

#include "scenarios/rescue.h"

namespace lift {

/// The Pelvor's emergency: open the door section by section, climb up to remove the obstacle,
/// return and ride on.
class SimBreakDownV : public RescueScenario {
 public:
  SimBreakDownV();

 private:
  void DefineExercise() override;
  void DefineSecuring();
  void DefineWayUp();
  void DefineWayDown();
  void DefineRide();

  std::string MapName(const std::string& name) override;
  void OnOpening(bool /*testPending*/) override { SetLadderActive(false); }
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
