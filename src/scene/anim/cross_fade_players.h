#pragma once

#include <string>

#include "scene/anim/clip_player.h"

// Players that move the parts of the anchor-point kit by cross-fading to a clip that stays on its
// last frame. Every row of a state runs, unless the state is repeated.

namespace lift {

class CrossFadePlayer : public ClipPlayer {
 public:
  /// After `delay` seconds the clip fades in. The other numbers have no effect here.
  void AddAnimation(const StateNames& statearr, const std::string& name, float weight,
                    float blendtime, float delay = 0, bool pingpong = false,
                    float pingpongdelay = 0);
  void UpdateAnimation(const std::string& state);
  void SetIdle(const std::string& an) { ReplaceIdle(an, true); }

 protected:
  /// On a shared layer each clip replaces the one before; on rising layers it covers it.
  enum class Layers { Shared, Rising };

  explicit CrossFadePlayer(Layers layers) : layers_(layers) {}

 private:
  struct Row {
    ClipState* clip;
    float delay;
  };

  Routine Play(Row row);

  ListenerRows<Row> rows_;
  int layer_ = kFirstLayer;
  Layers layers_;
};

class AnimateAnchorPoint : public CrossFadePlayer {
 public:
  AnimateAnchorPoint() : CrossFadePlayer(Layers::Rising) {}
  static AnimateAnchorPoint* Instance() { return Find<AnimateAnchorPoint>(); }
};

class AnimateHammer : public CrossFadePlayer {
 public:
  AnimateHammer() : CrossFadePlayer(Layers::Shared) {}
  static AnimateHammer* Instance() { return Find<AnimateHammer>(); }
};

class AnimateLadder : public CrossFadePlayer {
 public:
  AnimateLadder() : CrossFadePlayer(Layers::Rising) {}
  static AnimateLadder* Instance() { return Find<AnimateLadder>(); }
};

class AnimatePlug1 : public CrossFadePlayer {
 public:
  AnimatePlug1() : CrossFadePlayer(Layers::Shared) {}
  static AnimatePlug1* Instance() { return Find<AnimatePlug1>(); }
};

class AnimatePlug2 : public CrossFadePlayer {
 public:
  AnimatePlug2() : CrossFadePlayer(Layers::Shared) {}
  static AnimatePlug2* Instance() { return Find<AnimatePlug2>(); }
};

class AnimateRunge1 : public CrossFadePlayer {
 public:
  AnimateRunge1() : CrossFadePlayer(Layers::Rising) {}
  static AnimateRunge1* Instance() { return Find<AnimateRunge1>(); }
};

class AnimateRunge2 : public CrossFadePlayer {
 public:
  AnimateRunge2() : CrossFadePlayer(Layers::Rising) {}
  static AnimateRunge2* Instance() { return Find<AnimateRunge2>(); }
};

}  // namespace lift
