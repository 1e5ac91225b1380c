/*
 * Plays clips and moves for an actor when a named state arrives. The AddAnimation overloads store
 * a clip entry under a call name and a row that ties a state to that name and a delay.
 * UpdateAnimation looks up the rows of a state and starts one routine for each, which waits and
 * then plays the entry. The role decides the differences, such as locked picking for the trainee.
 */
#include "scene/anim/actor_players.h"

#include <algorithm>

#include "scene/mouse_over_object.h"
#include "scene/move_camera.h"

namespace lift {

void ActorPlayer::CAnimate::StartAnim() const {
  if (additiveWeight_) {
    mixer_->Blend(*clip_, *additiveWeight_, fadeTime_);
  } else {
    mixer_->CrossFade(*clip_, fadeTime_);
  }
}

void ActorPlayer::AddAnimation(const StateNames& statearr, const std::string& name,
                               const std::string& animName, float delay, bool additive, int layer,
                               std::optional<float> weight) {
  AddRows(statearr, {name, delay}, animName, additive, layer, weight, kRowFadeTime);
}

void ActorPlayer::AddAnimation(const StateNames& statearr, const std::string& name,
                               const std::string& animName, float delay, bool additive, int layer,
                               float weight, float fadeTime) {
  // Here a weight of -1 means that the clip keeps its own weight; 0 is a real weight.
  AddRows(statearr, {name, delay}, animName, additive, layer, UnlessMinusOne(weight), fadeTime);
}

void ActorPlayer::AddAnimation(const StateNames& statearr, const std::string& name,
                               const std::string& animName, float delay, bool additive, int layer,
                               float weight, float /*fps*/, float fadeTime) {
  AddRows(statearr, {name, delay}, animName, additive, layer, weight, fadeTime);
}

std::optional<float> ActorPlayer::UnlessMinusOne(float weight) {
  return weight == -1 ? std::nullopt : std::optional(weight);
}

void ActorPlayer::AddRows(const StateNames& states, const Row& row, const std::string& animName,
                          bool additive, int layer, std::optional<float> weight, float fadeTime) {
  for (const std::string& state : states) {
    // The entry comes first, so a missing clip leaves no row that points to nothing.
    if (!AddEntry(row.callName, animName, additive, layer, weight, fadeTime)) return;
    rows_.Add({state}, row);
  }
}

bool ActorPlayer::AddEntry(const std::string& name, const std::string& animName, bool additive,
                           int layer, std::optional<float> weight, float fadeTime) {
  Log::Info((role_ == Role::Camera ? "Camera anim: " : "Trying to add animation: ") + animName);
  ClipState* clip = FindClip(animName);
  if (!clip) return false;
  // Other actors stay in the last pose of a clip, while the trainee's clips keep their own wrap
  // mode.
  if (!IsTrainee()) clip->wrap = WrapMode::Hold;
  clip->blendMode = additive ? BlendMode::Additive : BlendMode::Blend;
  clip->layer = layer;
  if (role_ == Role::Camera) clip->SetNormalizedSpeed(fadeTime);
  clip->weight = weight.value_or(clip->weight);

  CAnimate& entry = entries_.emplace_back();
  entry.callName_ = name;
  entry.mixer_ = &Mixer();
  entry.clip_ = clip;
  entry.fadeTime_ = fadeTime;
  // An additive clip rests at weight 0 and its entry keeps the target: 0.8 moves to the entry, and
  // StartAnim blends back up to it.
  if (additive) entry.additiveWeight_ = std::exchange(clip->weight, 0.0f);
  return true;
}

void ActorPlayer::UpdateAnimation(const std::string& state) {
  if (IsRepeat(state)) return;
  for (const Row& row : rows_.All(state)) StartAnimation(row.callName, row.delay);
  // The move happens at once, without waiting for the clips' delays, and the last one registered
  // wins.
  const std::vector<Vec3> moves = moves_.All(state);
  if (!moves.empty()) Object().SetWorldPosition(moves.back());
}

void ActorPlayer::StartAnimation(const std::string& name, float delay) {
  // Picking is locked before the delay begins: a delay of 2 seconds and a clip of 3 keep it locked
  // for about 5.
  if (IsTrainee()) LockPicking();
  if (role_ == Role::Camera) Log::Info("Animating Camera");
  StartRoutine(StartAnimationTimed(name, delay));
  if (role_ == Role::Worker) {
    Log::Info("Starting animation with delay of " + Log::Decimal(delay) + " seconds");
  }
}

// The name is taken by value because the routine goes on after the caller has returned.
Routine ActorPlayer::StartAnimationTimed(std::string name, float delay) {
  co_await Seconds(delay);
  // AddRows makes one entry per state, so a call name can occur more than once, and the first
  // entry is used.
  const auto entry = std::ranges::find(entries_, name, &CAnimate::callName_);
  if (entry == entries_.end()) {
    Log::Error("Animation with the name: " + name + " could not be started");
  } else {
    if (IsTrainee()) Log::Info("Playing anim: " + name);
    entry->StartAnim();
    if (IsTrainee()) co_await Seconds(entry->AnimTime());
  }
  // This also runs when no entry was found, so a wrong name does not leave this lock in place.
  if (IsTrainee()) UnlockPickingUnlessFlying();
}

void ActorPlayer::SetIdle(const std::string& animName) { ReplaceIdle(animName, !IsTrainee()); }

AnimateCamera* AnimateCamera::Instance() {
  return Find<AnimateCamera>(
      "Camera instance could not be found, make sure to add a bed to the scene, and add the "
      "AnimateTolmen script to it");
}

AnimateHelper* AnimateHelper::Instance() {
  return Find<AnimateHelper>(
      "Tolmen instance could not be found, make sure to add a bed to the scene, and add the "
      "AnimateTolmen script to it");
}

AnimateHands* AnimateHands::Instance() {
  return Find<AnimateHands>(
      "Animation instance could not be found, make sure to add a hand to the scene, and add the "
      "Animate script to it");
}

AnimateWorker* AnimateWorker::Instance() {
  return Find<AnimateWorker>(
      "Animation instance could not be found, make sure to add a bed to the scene, and add the "
      "Animate script to it");
}

}  // namespace lift
