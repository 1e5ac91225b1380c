#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "scene/listener_rows.h"

namespace lift {

struct Material;

/// Swaps the material of its object between its own and a lit one, and answers each switch with
/// "SwitchLightOn" or "SwitchLightOff". On an object without a renderer it does neither.
///
/// Scene value: `switchLight`, the name of the lit material.
class LampSwitch : public Component {
 public:
  /// Switches on after `delay` seconds.
  void AddState(const StateNames& state, float delay);
  /// Switches off after `delay` seconds; with `turnonagain`, off at once and on after the delay.
  void AddRemoveState(const StateNames& state, float delay, bool turnonagain);

  /// Runs the state's first on-row, or else its first off-row.
  void UpdateSwitchLight(const std::string& state);

 private:
  struct OffRow {
    float delay;
    bool turnOnAgain;
  };

  void Awake() override;
  void Switch(bool on);
  void SwitchAfter(float delay, bool on);

  ListenerRows<float> onRows_;
  ListenerRows<OffRow> offRows_;
  std::vector<std::shared_ptr<Material>> unlit_;
  std::shared_ptr<Material> lit_;
};

class SwitchLight : public LampSwitch {
 public:
  static SwitchLight& Instance();
};

class SwitchLight2 : public LampSwitch {
 public:
  static SwitchLight2& Instance();
};

/// Switches the light of its object, if that has one.
class LightBottomStop : public Component {
 public:
  static LightBottomStop& Instance();

  void StartLight();
  void EndLight();
};

}  // namespace lift
