#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// The Vorn's ride over three galleries, with the trapped key going between car and fence.
class SimVORNOperation : public Scenario {
 public:
  SimVORNOperation();

 private:
  void DefineExercise() override;
  static void DefineBottomGallery();
  static void DefineIntermediateGallery();
  static void DefineTopGallery();

  std::string MapName(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
