/*
 * Switches lamps by swapping materials, and a plain light by its enabled flag. `Awake` remembers
 * the object's own materials and loads the lit one; a state update then picks a row and schedules
 * `Switch`, which swaps and reports the result by callback.
 */
#include "scene/switch_light.h"

#include "core/callback.h"
#include "engine/instance.h"

namespace lift {

void LampSwitch::Awake() {
  // Leaving here keeps `lit_` null, and `UpdateSwitchLight` checks just that, so `Switch` is not
  // reached on an object without a renderer.
  if (!Object().renderer) return;
  unlit_ = Object().renderer->materials;
  lit_ = LoadMaterial(SceneValues().GetString("switchLight", "LampLit"));
}

void LampSwitch::AddState(const StateNames& state, float delay) { onRows_.Add(state, delay); }

void LampSwitch::AddRemoveState(const StateNames& state, float delay, bool turnonagain) {
  offRows_.Add(state, {delay, turnonagain});
}

void LampSwitch::UpdateSwitchLight(const std::string& state) {
  if (!lit_) return;
  if (const float* delay = onRows_.First(state)) {
    SwitchAfter(*delay, true);
  } else if (const OffRow* row = offRows_.First(state)) {
    // With `turnOnAgain` the delayed step is the switch back on. For a delay of 2 the lamp goes
    // off now and on in 2 seconds; without the flag it goes off in 2 seconds.
    SwitchAfter(row->delay, row->turnOnAgain);
    if (row->turnOnAgain) Switch(false);
  }
}

void LampSwitch::SwitchAfter(float delay, bool on) {
  StartRoutine(After(delay, [this, on] { Switch(on); }));
}

void LampSwitch::Switch(bool on) {
  Object().renderer->materials = unlit_;
  if (on) Object().renderer->SetMaterial(lit_);
  SendSimCallback(on ? "SwitchLightOn" : "SwitchLightOff", Delivery::Repeatable);
}

SwitchLight& SwitchLight::Instance() { return FindOrCreateInstance<SwitchLight>("SwitchLight"); }

SwitchLight2& SwitchLight2::Instance() {
  return FindOrCreateInstance<SwitchLight2>("SwitchLight2");
}

LightBottomStop& LightBottomStop::Instance() {
  return FindOrCreateInstance<LightBottomStop>("LightBottomStop");
}

void LightBottomStop::StartLight() {
  if (Object().light) Object().light->enabled = true;
}

void LightBottomStop::EndLight() {
  if (Object().light) Object().light->enabled = false;
}

}  // namespace lift
