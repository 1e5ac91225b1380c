/*
 * Offers up to three pictures in a popup and sends the return state of the one pressed. A state
 * with a row fills the slots, switches scene picking off and shows the popup after a short delay;
 * a state without one closes it. A press only hides the popup: `IsActive` stays set and picking
 * stays off until `DeactivateHUD`. `Update` pulses the hint on the correct slot meanwhile.
 */
#include "ui/click_icon.h"

#include <algorithm>
#include <cmath>

#include "core/callback.h"
#include "engine/instance.h"
#include "scene/mouse_over_object.h"

namespace lift {

namespace {

constexpr float kOpeningDelay = 0.3f;
constexpr float kPulseSpeed = 2.5f;  // radians per second

}  // namespace

ClickIcon* ClickIcon::Instance() {
  return FindInstance<ClickIcon>(Log::Info, "Could not find ladderselect window");
}

ClickIcon::ClickIcon() : ExpandableItem("ClickIcon") { Receive("Clicked", &ClickIcon::Clicked); }

void ClickIcon::Start() {
  HideHighLights();
  HideInstant();
}

void ClickIcon::AddClickHUD(const std::vector<std::string>& state,
                            const std::vector<std::string>& icons,
                            const std::vector<std::string>& returnstates, int correctIcon) {
  // A popup with nothing to press could never be left, so such a row is not taken.
  if (icons.empty() || returnstates.empty()) {
    Log::Error("Error, can't add 0 textures");
    return;
  }
  std::vector<Choice> choices;
  for (std::size_t i = 0; i < std::min(icons.size(), returnstates.size()); ++i) {
    if (!icons[i].empty()) choices.push_back({icons[i], returnstates[i]});
  }
  // Brings each row to exactly `kSlots` choices, so that `ActiveHUD` can index by slot. Two
  // choices gain an empty third, and a fourth is cut off.
  choices.resize(kSlots);
  for (int i = 0; i < kSlots && i < std::ssize(state); ++i) {
    rows_.Add({state[i]}, {choices, correctIcon});
  }
}

void ClickIcon::UpdateClickIconHUD(const std::string& state) {
  if (const CHUD* row = rows_.First(state)) {
    ActiveHUD(*row);
  } else {
    DeactivateHUD();
  }
}

void ClickIcon::ActiveHUD(const CHUD& row) {
  HideHighLights();
  ShowHighLight = false;
  IsActive = true;
  chosen_ = false;
  pulsePhase_ = 0;
  open_ = row;
  // Picking goes off now and not when the popup appears, so a touch during the opening delay does
  // not reach the scene.
  if (auto* picking = MouseOverObject::Instance()) picking->Disable();

  Log::Info("StateTexture" + std::to_string(kSlots));
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto button = Part<ui::Image>("Selected" + std::to_string(slot + 1));
    const std::string& icon = row.choices[slot].icon;
    const bool offered = HasPicture(icon);
    button.SetActive(offered);
    if (offered) {
      button.SetSprite(icon);
    } else {
      Log::Info("Error in Click Icon Texture");
    }
  }
  StartRoutine(StartDelay());
}

Routine ClickIcon::StartDelay() {
  co_await Seconds(kOpeningDelay);
  Center();
  Show();
}

void ClickIcon::DeactivateHUD() {
  Hide();
  ShowHighLight = false;
  IsActive = false;
  if (auto* picking = MouseOverObject::Instance()) picking->Enable();
}

void ClickIcon::Clicked(int slot) {
  // Before the first opening `open_` has no choices, so the slot is checked against the list
  // itself and not against `kSlots`.
  if (!IsVisible || slot < 0 || slot >= std::ssize(open_.choices)) return;
  // A copy, since the next opening overwrites `open_`.
  const std::string returnState = open_.choices[slot].returnState;
  Hide();
  // Set before the callback: if the reaction opens a new popup, `ActiveHUD` clears the flag, and
  // setting it afterwards would mark the new popup as already answered.
  chosen_ = true;
  Log::Info("Returning: " + returnState);
  SendSimCallback(returnState, Delivery::Repeatable);
}

void ClickIcon::Update() {
  if (!IsActive || !HighLightEnabled) return;
  // The negative half of the sine is cut to 0, so the hint swells and fades for about 1.26 seconds
  // and then stays dark for as long.
  const float alpha = std::max(std::sin(pulsePhase_), 0.0f);
  pulsePhase_ += TheEngine().clock.FrameTime() * kPulseSpeed;
  // The phase above advances even while the hint is not shown. A `correct` of -1, the default,
  // means that no slot is marked.
  if (!Help || !ShowHighLight || open_.correct < 0 || open_.correct >= kSlots) return;
  HighLight(open_.correct).SetActive(true);
  HighLight(open_.correct).SetAlpha(alpha);
}

ui::Element ClickIcon::HighLight(int slot) const {
  return Part("HighLight" + std::to_string(slot + 1));
}

void ClickIcon::HideHighLights() {
  for (int slot = 0; slot < kSlots; ++slot) HighLight(slot).SetActive(false);
}

}  // namespace lift
