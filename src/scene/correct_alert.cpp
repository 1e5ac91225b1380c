/*
 * Collects state names and plays one sound when an incoming state is among them. The clip is set
 * on awakening, before any state can need it.
 */
#include "scene/correct_alert.h"

#include <algorithm>

#include "engine/audio_source.h"
#include "engine/instance.h"

namespace lift {

CorrectAlert* CorrectAlert::Instance() {
  return FindInstance<CorrectAlert>(Log::Error, kMissingListener);
}

void CorrectAlert::Awake() {
  AudioSource::On(Object()).SetClip(SceneValues().GetString("successSound", "success"));
}

void CorrectAlert::AddState(const StateNames& state) {
  states_.insert(states_.end(), state.begin(), state.end());
}

void CorrectAlert::UpdateCorrectAlert(const std::string& state) {
  // A state listed twice still plays the sound once.
  if (std::ranges::count(states_, state) > 0) AudioSource::On(Object()).Play();
}

}  // namespace lift
