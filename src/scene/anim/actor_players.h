#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "scene/anim/clip_player.h"

// Players that move the figures and the camera rig. A row names a call name, and the first entry
// of that call name says how its clip plays. Every row of a state runs, unless it is repeated.

namespace lift {

class ActorPlayer : public ClipPlayer {
 public:
  /// One clip under its call name.
  class CAnimate {
   public:
    /// Blends an additive clip to its weight; cross-fades to any other.
    void StartAnim() const;
    int Layer() const { return clip_->layer; }
    /// In seconds.
    float AnimTime() const { return clip_->Length(); }

   private:
    friend class ActorPlayer;

    std::string callName_;
    Animation* mixer_ = nullptr;
    ClipState* clip_ = nullptr;
    std::optional<float> additiveWeight_;
    float fadeTime_ = 0;
  };

  /// An entry, and for each state a row that starts it after `delay` seconds. No weight, and -1
  /// in the form that ends in `weight, fadeTime`, mean the weight that the clip has now.
  /// Playback ignores `fps`.
  void AddAnimation(const StateNames& statearr, const std::string& name,
                    const std::string& animName, float delay, bool additive, int layer,
                    std::optional<float> weight = {});
  void AddAnimation(const StateNames& statearr, const std::string& name,
                    const std::string& animName, float delay, bool additive, int layer,
                    float weight, float fadeTime);
  void AddAnimation(const StateNames& statearr, const std::string& name,
                    const std::string& animName, float delay, bool additive, int layer,
                    float weight, float fps, float fadeTime);

  /// An entry alone, for `StartAnimation`. `additive` must be a real bool, or the clip name of a
  /// form above would pass for it.
  void AddAnimation(const std::string& name, const std::string& animName,
                    std::same_as<bool> auto additive, int layer, std::optional<float> weight = {}) {
    AddEntry(name, animName, additive, layer, weight, kEntryFadeTime);
  }
  void AddAnimation(const std::string& name, const std::string& animName,
                    std::same_as<bool> auto additive, int layer, float weight, float fadeTime) {
    AddEntry(name, animName, additive, layer, UnlessMinusOne(weight), fadeTime);
  }
  void AddAnimation(const std::string& name, const std::string& animName,
                    std::same_as<bool> auto additive, int layer, float weight, float /*fps*/,
                    float fadeTime) {
    AddEntry(name, animName, additive, layer, weight, fadeTime);
  }

  /// The state puts the object at this world position at once; its last move row counts.
  void AddMove(const StateNames& state, const Vec3& position) { moves_.Add(state, position); }

  void UpdateAnimation(const std::string& state);
  void StartAnimation(const std::string& name, float delay = 0);

  void SetIdle(const std::string& animName);
  /// Loops the clip without making it the idle clip.
  void StartIdle(const std::string& animName) { PlayAtOnce(animName, true); }

 protected:
  enum class Role { Camera, Helper, Hands, Worker };

  explicit ActorPlayer(Role role) : role_(role) {}

 private:
  static constexpr float kRowFadeTime = 0.5f;
  static constexpr float kEntryFadeTime = 2;

  struct Row {
    std::string callName;
    float delay;
  };

  static std::optional<float> UnlessMinusOne(float weight);
  /// The trainee's own figure: it locks picking while it moves and keeps its clips' wrap modes.
  bool IsTrainee() const { return role_ == Role::Hands || role_ == Role::Worker; }
  void AddRows(const StateNames& states, const Row& row, const std::string& animName, bool additive,
               int layer, std::optional<float> weight, float fadeTime);
  bool AddEntry(const std::string& name, const std::string& animName, bool additive, int layer,
                std::optional<float> weight, float fadeTime);
  Routine StartAnimationTimed(std::string name, float delay);

  std::vector<CAnimate> entries_;
  ListenerRows<Row> rows_;
  ListenerRows<Vec3> moves_;
  Role role_;
};

/// The camera rig. An entry's fade time is also its speed in clip lengths per second.
class AnimateCamera : public ActorPlayer {
 public:
  AnimateCamera() : ActorPlayer(Role::Camera) {}
  static AnimateCamera* Instance();
};

/// The second person.
class AnimateHelper : public ActorPlayer {
 public:
  AnimateHelper() : ActorPlayer(Role::Helper) {}
  static AnimateHelper* Instance();
};

/// The first-person hands. Picking is locked from the call until the clip has played.
class AnimateHands : public ActorPlayer {
 public:
  AnimateHands() : ActorPlayer(Role::Hands) {}
  static AnimateHands* Instance();
};

/// The worker. Picking is locked from the call until the clip has played.
class AnimateWorker : public ActorPlayer {
 public:
  AnimateWorker() : ActorPlayer(Role::Worker) {}
  static AnimateWorker* Instance();
};

}  // namespace lift
