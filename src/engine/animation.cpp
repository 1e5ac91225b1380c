#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace lift {

using Property = Channel::Property;

void Animation::Bind(const std::vector<SceneObject*>& targets,
                     const std::vector<std::shared_ptr<const Clip>>& clips) {
  for (SceneObject* target : targets) {
    slots_.push_back({target, Property::Position, glm::vec4(target->local.position, 0)});
    slots_.push_back({target, Property::Rotation, ToValue(target->local.rotation)});
    slots_.push_back({target, Property::Scale, glm::vec4(target->local.scale, 0)});
  }
  for (const auto& clip : clips) states_.emplace_back(clip);
}

Animation::Slot& Animation::SlotOf(const Channel& channel) {
  return slots_[channel.target * 3 + static_cast<std::size_t>(channel.property)];
}

ClipState* Animation::Find(std::string_view name) {
  const auto found = std::ranges::find(states_, name, &ClipState::Name);
  return found == states_.end() ? nullptr : &*found;
}

void Animation::Stop(ClipState& state) {
  state.playing_ = false;
  state.time_ = 0;
  state.weight = 0;
}

void Animation::Blend(ClipState& state, float weight, float fadeTime) {
  state.playing_ = true;
  state.stopsAfterFade_ = false;
  state.targetWeight_ = weight;
  state.fadeTimeLeft_ = fadeTime;
  if (fadeTime <= 0) state.weight = weight;
}

void Animation::CrossFade(ClipState& state, float fadeTime) {
  for (ClipState& other : states_) {
    if (&other == &state || other.layer != state.layer || !other.playing_) continue;
    Blend(other, 0, fadeTime);
    other.stopsAfterFade_ = true;
    if (fadeTime <= 0) Stop(other);
  }
  if (!state.playing_) state.weight = 0;
  Blend(state, 1, fadeTime);
}

void Animation::Advance(ClipState& state, float seconds) {
  if (state.fadeTimeLeft_ > seconds) {
    state.weight += (state.targetWeight_ - state.weight) * seconds / state.fadeTimeLeft_;
    state.fadeTimeLeft_ -= seconds;
  } else if (state.fadeTimeLeft_ > 0) {
    state.weight = state.targetWeight_;
    state.fadeTimeLeft_ = 0;
    if (state.stopsAfterFade_) return Stop(state);
  }

  state.time_ += seconds * state.speed_;
  if (state.time_ < state.Length()) return;
  if (state.wrap == WrapMode::Once) return Stop(state);
  const bool loops = state.wrap == WrapMode::Loop && state.Length() > 0;
  state.time_ = loops ? std::fmod(state.time_, state.Length()) : state.Length();
}

void Animation::LateUpdate() {
  std::vector<Contribution> contributions;
  for (ClipState& state : states_) {
    if (state.playing_) Advance(state, TheEngine().clock.FrameTime());
    if (!state.playing_ || state.weight <= 0) continue;
    const auto place =
        std::ranges::upper_bound(contributions, state.layer, std::greater(), &Contribution::layer);
    contributions.insert(
        place, {state.clip_.get(), state.time_, state.weight, state.layer, state.blendMode});
  }
  if (contributions == posed_) return;
  posed_ = std::move(contributions);
  Pose();
}

void Animation::Pose() {
  for (Slot& slot : slots_) {
    slot.value = glm::vec4(0);
    slot.left = 1;
    slot.movedBefore = std::exchange(slot.moved, false);
  }
  for (auto first = posed_.begin(); first != posed_.end();) {
    const auto last = std::find_if(first, posed_.end(),
                                   [&](const Contribution& c) { return c.layer != first->layer; });
    BlendLayer({first, last});
    first = last;
  }
  for (Slot& slot : slots_) slot.Accumulate(slot.rest, slot.left);
  for (auto lowest = posed_.rbegin(); lowest != posed_.rend(); ++lowest) {
    if (lowest->mode == BlendMode::Additive) Add(*lowest);
  }
  for (const Slot& slot : slots_) {
    if (slot.moved || slot.movedBefore) slot.Apply();
  }
}

void Animation::BlendLayer(std::span<const Contribution> layer) {
  const auto forEachChannel = [&](auto visit) {
    for (const Contribution& contribution : layer) {
      if (contribution.mode != BlendMode::Blend) continue;
      for (const Channel& channel : contribution.clip->channels) {
        visit(SlotOf(channel), channel, contribution);
      }
    }
  };
  forEachChannel([](Slot& slot, auto&, auto& contribution) { slot.asked += contribution.weight; });
  forEachChannel([](Slot& slot, auto& channel, auto& contribution) {
    if (slot.left <= 0) return;
    const float share = slot.left * contribution.weight / std::max(slot.asked, 1.0f);
    slot.Accumulate(channel.Sample(contribution.time), share);
    slot.moved = true;
  });
  forEachChannel([](Slot& slot, auto&, auto&) {
    slot.left *= std::max(1 - std::exchange(slot.asked, 0.0f), 0.0f);
  });
}

void Animation::Add(const Contribution& contribution) {
  for (const Channel& channel : contribution.clip->channels) {
    Slot& slot = SlotOf(channel);
    const glm::vec4& first = channel.values.front();
    const glm::vec4 sample = channel.Sample(contribution.time);
    slot.moved = true;
    if (channel.property != Property::Rotation) {
      slot.value += contribution.weight * (sample - first);
      continue;
    }
    Quat turn = glm::conjugate(ToRotation(first)) * ToRotation(sample);
    if (contribution.weight != 1) turn = glm::slerp(Quat(1, 0, 0, 0), turn, contribution.weight);
    slot.value = ToValue(ToRotation(slot.value) * turn);
  }
}

void Animation::Slot::Accumulate(const glm::vec4& sample, float weight) {
  // A rotation has two signs; only those on the same side may be averaged.
  const bool opposed = property == Property::Rotation && glm::dot(value, sample) < 0;
  value += sample * (opposed ? -weight : weight);
}

void Animation::Slot::Apply() const {
  switch (property) {
    case Property::Position:
      target->local.position = value;
      break;
    case Property::Rotation:
      target->local.rotation = glm::normalize(ToRotation(value));
      break;
    case Property::Scale:
      target->local.scale = value;
      break;
  }
}

}  // namespace lift
