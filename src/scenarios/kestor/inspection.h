#pragma once

#include "scenarios/inspection.h"

namespace lift {

/// The periodic inspection of the Kestor lift: gallery, basement, then the tests in the car.
class KestorInspection : public GalleryDoorInspection {
 protected:
  /// `guidance` says when help texts show and listeners react.
  explicit KestorInspection(ScenarioOptions::When guidance);

  static void DefineSteps(States::CheckCon basement);
  static void DefineGallery(Duration bushingPictureTime);
  static void DefineEmergencyStops();
  static void DefineAutomaticAscent();

  static bool IsEmergencyStop(const std::string& name);

 private:
  void Broadcast(const std::string& name) override;
};

/// Either emergency stop serves for pressing and for resetting.
class SimKestorInspection : public KestorInspection {
 public:
  SimKestorInspection() : KestorInspection(ScenarioOptions::When::WithHelp) {}

 private:
  void DefineExercise() override;
  static void DefineBasement();
  static void DefineCar();
  std::string MapName(const std::string& name) override;
};

/// The emergency stop that was pressed must be reset, and the films of the tests come last.
class SimKestorInspection_US : public KestorInspection {
 public:
  SimKestorInspection_US() : KestorInspection(ScenarioOptions::When::Always) {}

 private:
  void DefineExercise() override;
  static void DefineCar();
  std::string MapName(const std::string& name) override;

  /// The emergency stop whose touch completed the pressing step.
  std::string _estop;
};

}  // namespace lift
