/*
 * Resolves clips when rows are added, then cross-fades to them after their delay when a new state
 * arrives.
 */
#include "scene/anim/cross_fade_players.h"

namespace lift {

void CrossFadePlayer::AddAnimation(const StateNames& statearr, const std::string& name, float,
                                   float, float delay, bool, float) {
  ClipState* clip = FindClip(name);
  if (!clip) return;
  for (const std::string& state : statearr) {
    // The layer belongs to the clip, not the row: a first call with two states on rising layers
    // leaves it on 11.
    Hold(*clip, BlendMode::Blend, layers_ == Layers::Rising ? layer_++ : layer_);
    rows_.Add({state}, {clip, delay});
  }
}

void CrossFadePlayer::UpdateAnimation(const std::string& state) {
  if (IsRepeat(state)) return;
  for (const Row& row : rows_.All(state)) StartRoutine(Play(row));
}

Routine CrossFadePlayer::Play(Row row) {
  co_await Seconds(row.delay);
  Log::Info("Playing Runge anim: " + row.clip->Name());
  Mixer().CrossFade(*row.clip);
}

}  // namespace lift
