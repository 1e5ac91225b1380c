#pragma once

#include <string>

#include "scenarios/tour.h"

namespace lift {

/// The guided tour of the Vorn's 24 components. A window that sends "...DoneZK" opens a revision
/// box, and it is the box that then sends the step's "...Done".
class SimVORNComponents : public ComponentsTour {
 public:
  SimVORNComponents();

 private:
  void DefineExercise() override;
  static void DefineStops();
  static void DefineRevisions();
  static void DefineClips();

  void OnAccepted(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
