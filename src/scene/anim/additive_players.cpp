/*
 * Queues additive clips for scene states and starts them when a state arrives. Registration only
 * stores rows. An update takes the state's first row and hands a copy to a routine, which waits
 * out the delay, looks the clip up and blends its weight. The first player can also switch
 * renderers on and off before it plays; the second can fade a clip back out.
 */
#include "scene/anim/additive_players.h"

namespace lift {
namespace {

constexpr char kNoClip[] = "false";
constexpr int kHide = 0;
constexpr int kShow = 1;

void SetShown(SceneObject& object, bool shown) {
  // Hiding reaches every renderer, but showing leaves those named "hover_" off; their children are
  // still visited.
  if (object.renderer) object.renderer->enabled = shown && !object.Name().starts_with("hover_");
  for (SceneObject* child : object.Children()) SetShown(*child, shown);
}

}  // namespace

void AdditivePlayer::AddAnimation(const StateNames& state, const std::string& animName, float delay,
                                  float normalizedTime, int Enabled) {
  rows_.Add(state, {animName, delay, normalizedTime, Enabled});
}

void AdditivePlayer::updateAnimation(const std::string& state) {
  const Row* row = rows_.First(state);
  if (!row) return;
  // Hiding ends here, so a clip named in the same row does not start.
  if (row->visibility == kHide) return SetShown(Object(), false);
  if (row->visibility == kShow) SetShown(Object(), true);
  if (row->clip != kNoClip) StartRoutine(Play(*row));
}

Routine AdditivePlayer::Play(Row row) {
  co_await Seconds(row.delay);
  if (logsStart_) Log::Info("Playing animation: " + row.clip);
  ClipState* clip = FindClip(row.clip);
  if (!clip) co_return;
  Hold(*clip, BlendMode::Additive, kFirstLayer);
  clip->SetNormalizedSpeed(row.speed);
  // Starting from 0 lets a clip that already has weight fade in again.
  clip->weight = 0;
  Mixer().Blend(*clip, 1);
}

void AnimateAdditiveLift2::AddAnimation(const StateNames& state, const std::string& animName,
                                        float delay, float normalizedTime, int Enabled,
                                        bool pingPong, float pingPongDelay) {
  rows_.Add(state, {animName, delay, normalizedTime, Enabled == -1, pingPong, pingPongDelay});
}

void AnimateAdditiveLift2::updateAnimation(const std::string& state) {
  const Row* row = rows_.First(state);
  if (row && row->clip != kNoClip) StartRoutine(Play(*row));
}

Routine AnimateAdditiveLift2::Play(Row row) {
  co_await Seconds(row.delay);
  Log::Info("Playing Animation: " + row.clip);
  ClipState* clip = FindClip(row.clip);
  if (!clip) co_return;
  Hold(*clip, BlendMode::Additive, kFirstLayer);
  clip->SetNormalizedSpeed(row.speed);
  // A fade-out keeps the present weight, so the blend to 0 starts from what is visible.
  if (row.fadeIn) clip->weight = 0;
  Mixer().Blend(*clip, row.fadeIn ? 1 : 0);
  if (!row.pingPong) co_return;
  co_await Seconds(row.pingPongDelay);
  Mixer().Blend(*clip, 0);
}

}  // namespace lift
