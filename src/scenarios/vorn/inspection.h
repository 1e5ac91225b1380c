#pragma once

#include "scenarios/inspection.h"

namespace lift {

/// The periodic inspection of the Vorn lift, with a question after nearly every check.
class SimVORNInspection : public Inspection {
 public:
  SimVORNInspection();

 private:
  void DefineExercise() override;
  static void DefineSteps();
  static void DefineGallery();
  static void DefineBasement();
  static void DefineCar();
  static void DefineFrames();
  static void DefineAutomaticOperation();
  /// Asks the question of `step`, and begins the rows that follow its answer.
  static Cue AfterAsking(const std::string& step, Duration delay);

  std::string MapName(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
