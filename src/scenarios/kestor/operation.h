#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// What both variants of the Kestor's ride to the intermediate gallery have in common.
class KestorRide : public Scenario {
 protected:
  KestorRide();

  /// Appends the steps from the main switch to the up button.
  static void DefineFirstSteps();
  static void DefineCommonRows();
  std::string MapName(const std::string& name) override;
};

/// The ride up, over the fence onto the gallery, and the empty car sent down with the stick.
class SimKestorOperation : public KestorRide {
 private:
  void DefineExercise() override;
  static void DefineAscent();
  static void DefineGallery();

  std::string MapName(const std::string& name) override;
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
  Routine LiftMovement() { return SendAfter(0.1s, "MoveToCameraFallarrest2"); }
};

/// The US variant: the pendant goes back outside by itself, and the fence is no step.
class SimKestorOperation_US : public KestorRide {
 private:
  void DefineExercise() override;
  static void DefineAscent();
  static void DefineGallery();

  std::string MapName(const std::string& name) override;
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
  Routine RunPendant() { return SendAfter(6s, "click_user_control2"); }
};

}  // namespace lift
