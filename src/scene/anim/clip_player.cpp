/*
 * Gives the players their shared access to the object's mixer and clips. The mixer is created on
 * first use, and each lookup by name goes through one function that logs a miss.
 */
#include "scene/anim/clip_player.h"

namespace lift {

Animation& ClipPlayer::Mixer() const {
  auto* mixer = Object().GetComponent<Animation>();
  return mixer ? *mixer : Object().AddComponent<Animation>();
}

ClipState* ClipPlayer::FindClip(const std::string& name) const {
  ClipState* clip = Mixer().Find(name);
  if (!clip) Log::Error("\"" + Object().Name() + "\" has no clip named \"" + name + "\"");
  return clip;
}

void ClipPlayer::Hold(ClipState& clip, BlendMode mode, int layer) {
  clip.wrap = WrapMode::Hold;
  clip.blendMode = mode;
  clip.layer = layer;
}

ClipState* ClipPlayer::PlayAtOnce(const std::string& name, bool loop) const {
  ClipState* clip = FindClip(name);
  if (!clip) return nullptr;
  if (loop) clip->wrap = WrapMode::Loop;
  Mixer().Play(*clip);
  return clip;
}

void ClipPlayer::ReplaceIdle(const std::string& name, bool loop) {
  ClipState* clip = PlayAtOnce(name, loop);
  // Giving the same idle clip twice must leave here, or the clip just started would be stopped.
  if (!clip || clip == idle_) return;
  if (idle_) Mixer().Stop(*idle_);
  idle_ = clip;
}

bool ClipPlayer::IsRepeat(const std::string& state) {
  // The exchange stores the new state and compares the old one: a, a, b, a yields false, true,
  // false, false.
  return std::exchange(currentState_, state) == state;
}

}  // namespace lift
