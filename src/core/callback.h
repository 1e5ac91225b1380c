#pragma once

#include <string>

// How windows, listeners and the picking code reach the scene's scenario script.

namespace lift {

/// The entry of the state list that names the callback object, which carries the scenario script.
inline constexpr char kCallbackKey[] = "simulationCallbackObject";
/// The entry of the state list that is "yes" while the wrong-step message is open.
inline constexpr char kShowingErrorMessage[] = "showingErrorMessage";

enum class Delivery {
  /// Nothing would send the name again (a dialog was closed, a flight arrived), so the scenario
  /// script must not lose it. Sent as the message "SimCallbackHeld".
  Once,
  /// The name may be dropped (a touch, a choice, a lamp). Sent as the message "SimCallback".
  Repeatable,
};

/// Sends `name` to the callback object; false when the scene has none.
bool SendSimCallback(const std::string& name, Delivery delivery);

}  // namespace lift
