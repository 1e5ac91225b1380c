#pragma once

#include "scenarios/rescue.h"

namespace lift {

/// The Vorn's emergency: secure the car and take its key along, climb up to remove the obstacle,
/// return and ride on.
class SimVORNBreakDown : public RescueScenario {
 public:
  SimVORNBreakDown();

 private:
  void DefineExercise() override;
  void DefineSecuring();
  void DefineWayUp();
  void DefineWayDown();
  void DefineRide();

  bool Ignores(const std::string& name) const override;
  std::string MapName(const std::string& name) override;
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
