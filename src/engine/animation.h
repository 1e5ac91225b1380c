#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/component.h"

namespace lift {

enum class BlendMode { Blend, Additive };

/// How one clip plays on one mixer.
class ClipState {
 public:
  explicit ClipState(std::shared_ptr<const Clip> clip) : wrap(clip->wrap), clip_(std::move(clip)) {}

  const std::string& Name() const { return clip_->name; }
  /// In seconds, at the clip's own speed.
  float Length() const { return clip_->length; }
  float Time() const { return time_; }
  bool IsPlaying() const { return playing_; }
  /// In clip lengths per second.
  void SetNormalizedSpeed(float speed) { speed_ = speed * Length(); }

  float weight = 0;
  int layer = 0;
  BlendMode blendMode = BlendMode::Blend;
  WrapMode wrap;

 private:
  friend class Animation;

  std::shared_ptr<const Clip> clip_;
  bool playing_ = false;
  float time_ = 0;
  float speed_ = 1;
  float targetWeight_ = 0;
  float fadeTimeLeft_ = 0;
  bool stopsAfterFade_ = false;
};

/// The clip mixer: poses its targets, after all scripts have run, from the clips that are playing.
///
/// Each property of each target is mixed by itself. From the highest layer down, each layer of
/// blend clips takes its weight of what is left, and the rest pose takes the remainder. Additive
/// clips then add their weighted difference from their first frame. A property that no playing
/// clip moves goes back to its rest pose and is then left alone.
///
/// Only stopping rewinds a clip: one that is held on its last frame does not replay.
class Animation : public Component {
 public:
  static constexpr float kDefaultFadeTime = 0.3f;

  /// Sets what the mixer holds, once. The present pose of `targets` is their rest pose.
  void Bind(const std::vector<SceneObject*>& targets,
            const std::vector<std::shared_ptr<const Clip>>& clips);

  /// Null when there is no such clip.
  ClipState* Find(std::string_view name);
  const std::vector<ClipState>& States() const { return states_; }

  /// Plays at full weight at once and stops the other clips of the layer.
  void Play(ClipState& state) { CrossFade(state, 0); }
  void Stop(ClipState& state);
  /// Moves the weight to `weight`, starting the clip if need be. Other clips are not touched.
  void Blend(ClipState& state, float weight, float fadeTime = kDefaultFadeTime);
  /// Fades the clip in to full weight while the other clips of its layer fade out and stop.
  void CrossFade(ClipState& state, float fadeTime = kDefaultFadeTime);

 private:
  /// One playing clip's share in a pose.
  struct Contribution {
    const Clip* clip;
    float time;
    float weight;
    int layer;
    BlendMode mode;

    bool operator==(const Contribution&) const = default;
  };
  /// One property of one target.
  struct Slot {
    SceneObject* target;
    Channel::Property property;
    glm::vec4 rest;
    glm::vec4 value{0};
    /// The weight that higher layers have left, and the weight that the current layer asks for.
    float left = 1;
    float asked = 0;
    bool moved = false;
    bool movedBefore = false;

    void Accumulate(const glm::vec4& sample, float weight);
    void Apply() const;
  };

  void LateUpdate() override;
  void Advance(ClipState& state, float seconds);
  Slot& SlotOf(const Channel& channel);
  void Pose();
  void BlendLayer(std::span<const Contribution> layer);
  void Add(const Contribution& contribution);

  std::vector<ClipState> states_;
  std::vector<Slot> slots_;
  /// What the present pose was made of, the highest layer first.
  std::vector<Contribution> posed_;
};

}  // namespace lift
