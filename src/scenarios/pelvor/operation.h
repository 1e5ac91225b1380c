#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// The Pelvor's ride: over the fence of the intermediate gallery and back, then on to the top.
class SimOperationV : public Scenario {
 public:
  SimOperationV();

 private:
  void DefineExercise() override;
  static void DefineIntermediateGallery();
  static void DefineTopGallery();

  std::string MapName(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
