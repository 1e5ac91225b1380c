#pragma once

#include <string>
#include <vector>

#include "scenarios/scenario.h"

namespace lift {

/// A guided tour of a lift's components, which asks for no touch and no answer. At each stop the
/// camera flies to a part, the part pulses and a window describes it.
class ComponentsTour : public Scenario {
 protected:
  static constexpr Duration kDefaultWaitTime = 6s;

  ComponentsTour(const std::string& testPool, const std::string& finalMarker,
                 ScenarioOptions::WrongStep wrongStep = ScenarioOptions::WrongStep::Message);

  struct Stop {
    std::string text;
    /// Added to the default wait for the window.
    Duration wait;
    /// What the window's button sends.
    std::string done;
    /// Empty where the camera stays.
    std::string cameraClip;
    /// The clip plays in 1 / fade seconds.
    float fade;
    std::vector<std::string> hovers;
    /// The clip's call name, where it is not `done`.
    std::string callName = {};
  };
  /// Lets `trigger` begin a stop. Each camera clip needs a higher `layer` than the one before.
  static void Visit(const std::string& trigger, const Stop& stop, int layer);
};

}  // namespace lift
