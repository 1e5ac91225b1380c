#pragma once

#include <string>

#include "engine/component.h"
#include "scene/listener_rows.h"

namespace lift {

/// Plays the success sound, on the `AudioSource` of its object, when a listed state is accepted.
///
/// Scene value: `successSound`, "success" by default.
class CorrectAlert : public Component {
 public:
  static CorrectAlert* Instance();

  void AddState(const StateNames& state);
  void UpdateCorrectAlert(const std::string& state);

 private:
  void Awake() override;

  StateNames states_;
};

}  // namespace lift
