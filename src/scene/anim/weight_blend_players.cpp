/*
 * Binds additive clips to states and moves their weights when a state arrives. Clips are resolved
 * and given a layer at registration, so a row holds a direct pointer and playing needs no lookup.
 */
#include "scene/anim/weight_blend_players.h"

namespace lift {

void WeightBlendPlayer::AddAnimation(const StateNames& statearr, const std::string& name,
                                     float weight, float blendtime, float delay, bool pingpong,
                                     float pingpongdelay) {
  for (const std::string& state : statearr) {
    if (logs_ == Logs::Registrations) Log::Info("Trying to add animation: " + name);
    ClipState* clip = FindClip(name);
    if (!clip) return;
    // Without this the held clip could affect the pose before its state arrives.
    clip->weight = 0;
    AddRow(state, {clip, weight, blendtime, delay, pingpong, pingpongdelay});
  }
}

void WeightBlendPlayer::AddRow(const std::string& state, const Row& row) {
  Hold(*row.clip, BlendMode::Additive, layer_++);
  rows_.Add({state}, row);
}

void WeightBlendPlayer::UpdateAnimation(const std::string& state) {
  if (IsRepeat(state)) return;
  for (const Row& row : rows_.All(state)) StartRoutine(Play(row));
}

Routine WeightBlendPlayer::Play(Row row) {
  if (logs_ == Logs::Starts) Log::Info("Playing Animation: " + row.clip->Name());
  co_await Seconds(row.delay);
  if (row.clip->blendMode == BlendMode::Additive) {
    Mixer().Blend(*row.clip, row.weight, row.blendTime);
  } else {
    Mixer().Play(*row.clip);
  }
  if (!row.pingPong) co_return;
  // The wait covers the blend itself. With delay 2, blend time 1 and ping-pong delay 3, the weight
  // arrives at second 3, starts back at 6 and reaches 0 at 7.
  co_await Seconds(row.blendTime + row.pingPongDelay);
  Mixer().Blend(*row.clip, 0, row.blendTime);
}

void AnimateLift::AddBlendAnimation(const StateNames& statearr, const std::string& name,
                                    float blendtime, float delay) {
  ClipState* clip = FindClip(name);
  if (!clip) return;
  // The weight is read at registration, not when the row plays, so a later change to the clip does
  // not alter the row.
  for (const std::string& state : statearr) AddRow(state, {clip, clip->weight, blendtime, delay});
}

}  // namespace lift
