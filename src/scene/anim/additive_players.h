#pragma once

#include <string>

#include "scene/anim/clip_player.h"

// Players of additive clips that settle on their last frame, so that a part stays open or moved.
// A state's first row counts, also when the state is repeated. `normalizedTime` is the speed in
// clip lengths per second. A row with the clip name "false" plays nothing.

namespace lift {

/// Also shows and hides its object with all that is below it.
class AdditivePlayer : public ClipPlayer {
 public:
  /// `Enabled`: 0 hides and plays nothing; 1 shows all but the hover objects; else no change.
  void AddAnimation(const StateNames& state, const std::string& animName, float delay,
                    float normalizedTime, int Enabled = -1);
  void updateAnimation(const std::string& state);
  void setIdle(const std::string& anim) { PlayAtOnce(anim, true); }

 protected:
  explicit AdditivePlayer(bool logsStart = false) : logsStart_(logsStart) {}

 private:
  struct Row {
    std::string clip;
    float delay;
    float speed;
    int visibility;
  };

  Routine Play(Row row);

  ListenerRows<Row> rows_;
  bool logsStart_;
};

class AnimateAdditiveGallery : public AdditivePlayer {
 public:
  static AnimateAdditiveGallery* Instance() { return Find<AnimateAdditiveGallery>(); }
};

class AnimateAdditiveGallery2 : public AdditivePlayer {
 public:
  static AnimateAdditiveGallery2* Instance() { return Find<AnimateAdditiveGallery2>(); }
};

class AnimateAdditiveGallery3 : public AdditivePlayer {
 public:
  static AnimateAdditiveGallery3* Instance() { return Find<AnimateAdditiveGallery3>(); }
};

class AnimateAdditiveLift : public AdditivePlayer {
 public:
  AnimateAdditiveLift() : AdditivePlayer(/*logsStart=*/true) {}
  static AnimateAdditiveLift* Instance() { return Find<AnimateAdditiveLift>(); }
};

/// Fades its clips in, and out again.
class AnimateAdditiveLift2 : public ClipPlayer {
 public:
  static AnimateAdditiveLift2* Instance() { return Find<AnimateAdditiveLift2>(); }

  /// `Enabled`: -1 fades in, anything else out. With `pingPong` the clip fades out by itself,
  /// `pingPongDelay` seconds after it started.
  void AddAnimation(const StateNames& state, const std::string& animName, float delay,
                    float normalizedTime, int Enabled = -1, bool pingPong = false,
                    float pingPongDelay = 0);
  void updateAnimation(const std::string& state);
  void SetIdle(const std::string& anim) { PlayAtOnce(anim, true); }

 private:
  struct Row {
    std::string clip;
    float delay;
    float speed;
    bool fadeIn;
    bool pingPong;
    float pingPongDelay;
  };

  Routine Play(Row row);

  ListenerRows<Row> rows_;
};

}  // namespace lift
