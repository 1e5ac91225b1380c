#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// Fitting the anchor-point kit: both rung parts, the anchor point and its blow, then a plug and a
/// blow for each hole. Rungs and holes may be taken in any sound order, so their steps are only
/// numbered; the state list keeps, under each step's name, the choice that completed it.
class SimAPInstallation : public Scenario {
 public:
  SimAPInstallation();

 private:
  void OnOpening(bool testPending) override;
  void DefineExercise() override;
  static void DefineSteps();
  static void DefinePopups();
  static void DefineChoices();

  /// A sound rung or plug choice becomes the step that is due. Any other keeps its name.
  std::string MapName(const std::string& name) override;
  bool IsMistake(const std::string& name) const override;
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
