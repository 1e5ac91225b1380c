#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// The periodic inspection of the Kestor lift: gallery, basement, then the tests in the car.
class SimKestorInspection : public Scenario {
 public:
  SimKestorInspection();

 private:
  void DefineExercise() override;
  void DefineSteps();
  void DefineGallery();
  void DefineBasement();
  void DefineCar();
  void DefineAutomaticAscent();

  std::string MapName(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
