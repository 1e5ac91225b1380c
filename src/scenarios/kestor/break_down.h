#pragma once

#include "scenarios/rescue.h"

namespace lift {

/// The Kestor's emergency: secure the car, climb up to remove the obstacle, return and ride on.
/// The two variants share the climb, at different paces, and differ in the car.
class KestorBreakDown : public RescueScenario {
 protected:
  enum class Variant { Base, US };
  explicit KestorBreakDown(Variant variant);

  /// From the manual descent to the unlocked door.
  virtual void DefineSecuring() = 0;
  /// From the last hook to the unlocked door at the gallery.
  virtual void DefineRide() = 0;

  std::string MapName(const std::string& name) override;

 private:
  void DefineExercise() final;
  void DefineWayUp();
  void DefineWayDown();

  Duration Either(Duration base, Duration us) const { return us_ ? us : base; }
  const char* Either(const char* base, const char* us) const { return us_ ? us : base; }

  bool us_;
};

/// The triangle key unlocks the door between galleries.
class SimKestorBreakDown : public KestorBreakDown {
 public:
  SimKestorBreakDown() : KestorBreakDown(Variant::Base) {}

 private:
  void DefineSecuring() override;
  void DefineRide() override;
  std::string MapName(const std::string& name) override;
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

/// The red door button unlocks the door anywhere, and the trainee's hands work the pendant.
class SimKestorBreakDown_US : public KestorBreakDown {
 public:
  SimKestorBreakDown_US() : KestorBreakDown(Variant::US) {}

 private:
  void DefineSecuring() override;
  void DefineRide() override;
  std::string MapName(const std::string& name) override;
  void OnOpening(bool /*testPending*/) override { SetLadderActive(false); }
  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
  Routine RunPendant() { return SendAfter(6s, "click_user_control2"); }
};

}  // namespace lift
