#pragma once

#include <string>

#include "scenarios/tour.h"

namespace lift {

/// The guided tour of the Pelvor's 22 components. Confirming a component's window sends its
/// "...Done" state, which opens its revision box if it has one; then the next component follows.
class SimComponents : public ComponentsTour {
 public:
  SimComponents();

 private:
  void DefineExercise() override;
  static void DefineStops();
  static void DefineClips();

  void Broadcast(const std::string& name) override;
};

}  // namespace lift
