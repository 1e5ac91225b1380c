#pragma once

#include <array>
#include <string>
#include <vector>

#include "scenarios/scenario.h"

namespace lift {

class SceneObject;

/// One move on the ladder, which the trainee picks from three pictures.
struct LadderChoice {
  std::string popup;
  std::array<std::string, 3> icons;
  /// The slot, from 0, that completes `step`.
  int correct;
  std::string step;
};

/// What the emergency modules share: a climb whose moves are chosen by touching the ladder, and
/// an obstacle that fades when it is touched.
///
/// Scene value: `ladderCollider`, the name of the object that `SetLadderActive` switches.
class RescueScenario : public Scenario {
 protected:
  /// `options` need only hold what is the module's own.
  explicit RescueScenario(ScenarioOptions options);

  /// The moves in the order of the climb. Every wrong slot sends `wrongStep`, which must be a step
  /// after the last move, so that it is always refused.
  void DefineChoices(std::vector<LadderChoice> choices, const std::string& wrongStep);
  /// The climb with two hooks on the ladder, as the Kestor teaches it and the Pelvor extends it.
  static std::vector<LadderChoice> TwoHookChoices();
  /// The storyboard of that climb's way down from the top anchor point to the car, from
  /// "AttachFall3" to "AttachRight8"; the steps stay the module's. `leavingFade` is the fade, in
  /// seconds, of the worker's two clips that unhook him from the top and take him down.
  static void DefineTwoHookDescent(float leavingFade);

  /// Turns a touch on the ladder into the popup of the next move.
  std::string MapName(const std::string& name) override;
  void OnAccepted(const std::string& name) override;

  static void SetLadderTouchable(bool touchable);
  void SetLadderActive(bool active);

 private:
  std::vector<LadderChoice> choices_;
  /// Kept, because an inactive object cannot be found again.
  SceneObject* ladderCollider_ = nullptr;
};

}  // namespace lift
