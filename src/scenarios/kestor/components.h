#pragma once

#include <map>
#include <string>
#include <vector>

#include "scenarios/tour.h"

namespace lift {

/// The guided tour of the Kestor's twenty components. Confirming a component's window sends its
/// "...Done" state, which opens its revision box if it has one; then the next component follows.
class KestorTour : public ComponentsTour {
 protected:
  struct Revision {
    std::vector<Cue::Page> pages;
    Duration delay = 1s;
  };
  struct Variant {
    std::string finalMarker;
    /// By the state that opens them.
    std::map<std::string, Revision> revisions;
    std::vector<std::string> frontHovers;
    /// Added to the usual wait for the window about automatic operation.
    Duration automaticOperationWait;
    /// The state that plays the lift's clip "close_and_open".
    std::string closeAndOpen;
  };
  explicit KestorTour(Variant variant);

 private:
  void DefineExercise() override;
  void DefineStops();
  void DefineClips();
  /// The state with which the tour moves on from the component that returned `done`.
  std::string Past(const std::string& done) const;

  void Broadcast(const std::string& name) override;

  Variant variant_;
};

class SimKestorComponents : public KestorTour {
 public:
  SimKestorComponents();
};

/// The same tour with only two revision boxes.
class SimKestorComponents_US : public KestorTour {
 public:
  SimKestorComponents_US();
};

}  // namespace lift
