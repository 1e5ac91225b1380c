/*
 * Plays door and motor sounds for trigger states on the one `AudioSource` of this object. Rows are
 * registered first; a state update then picks the first matching row and starts a routine that
 * waits, plays and, for the motor, fades out.
 */
#include "scene/lift_sound.h"

#include "engine/audio_source.h"
#include "engine/engine.h"

namespace lift {

LiftSound* LiftSound::Instance() {
  if (!TheEngine().FindComponent<LiftSound>()) TheEngine().PlaceTemplate("LiftSound");
  return TheEngine().FindComponent<LiftSound>();
}

void LiftSound::AddLiftDoorSound(const StateNames& state, float delay) {
  rows_.Add(state, {SceneValues().GetString("LiftDoor"), delay, 0});
}

void LiftSound::AddLiftMoveSound(const StateNames& state, float delay, float length) {
  rows_.Add(state, {SceneValues().GetString("MoveLift"), delay, length});
}

void LiftSound::UpdateLiftSound(const std::string& state) {
  if (const Row* row = rows_.First(state)) StartRoutine(Play(*row));
}

Routine LiftSound::Play(Row row) {
  AudioSource& source = AudioSource::On(Object());
  source.SetVolume(1);
  source.Stop();
  co_await Seconds(row.delay);
  // A length of 0 selects the single, unlooped playback, after which the routine ends without a
  // fade.
  const bool motor = row.length > 0;
  source.SetClip(row.sound);
  source.SetLooping(motor);
  source.Play();
  if (!motor) co_return;
  co_await Seconds(row.length);
  // The volume steps from 0.9 down to 0.1 with 0.05 seconds after each of the nine steps, so the
  // fade adds about 0.45 seconds to `length`.
  for (int tenths = 9; tenths > 0; --tenths) {
    source.SetVolume(static_cast<float>(tenths) / 10);
    co_await Seconds(0.05);
  }
  source.Stop();
}

}  // namespace lift
