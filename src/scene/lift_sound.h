#pragma once

#include <string>

#include "engine/component.h"
#include "scene/listener_rows.h"

namespace lift {

/// Plays the sounds of the lift's door and motor on the `AudioSource` of its object.
///
/// Scene values: the sounds `LiftDoor` and `MoveLift`.
class LiftSound : public Component {
 public:
  /// Places the template "LiftSound" when the scene has none; null only if that fails.
  static LiftSound* Instance();

  void AddLiftDoorSound(const StateNames& state, float delay);
  /// The motor runs for `length` seconds and then fades out.
  void AddLiftMoveSound(const StateNames& state, float delay, float length);

  /// Plays the state's first sound.
  void UpdateLiftSound(const std::string& state);

 private:
  struct Row {
    std::string sound;
    float delay;
    float length;
  };

  Routine Play(Row row);

  ListenerRows<Row> rows_;
};

}  // namespace lift
