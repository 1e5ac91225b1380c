#pragma once

#include <string>

#include "scene/anim/clip_player.h"

// Players that open and close parts by the weight of an additive clip that stays on its last
// frame: 1 shows the part moved, 0 takes the movement off. Every row of a state runs, unless the
// state is repeated. Each row puts its clip one layer above the row before.

namespace lift {

class WeightBlendPlayer : public ClipPlayer {
 public:
  /// After `delay` seconds the clip blends to `weight` over `blendtime` seconds. With `pingpong`
  /// it blends back to 0, `pingpongdelay` seconds after it got there.
  void AddAnimation(const StateNames& statearr, const std::string& name, float weight,
                    float blendtime, float delay = 0, bool pingpong = false,
                    float pingpongdelay = 0);
  void UpdateAnimation(const std::string& state);
  void SetIdle(const std::string& an) { ReplaceIdle(an, true); }

 protected:
  enum class Logs { Nothing, Registrations, Starts };
  struct Row {
    ClipState* clip;
    float weight;
    float blendTime;
    float delay;
    bool pingPong = false;
    float pingPongDelay = 0;
  };

  explicit WeightBlendPlayer(Logs logs = Logs::Nothing) : logs_(logs) {}
  void AddRow(const std::string& state, const Row& row);

 private:
  Routine Play(Row row);

  ListenerRows<Row> rows_;
  int layer_ = kFirstLayer;
  Logs logs_;
};

class AnimateGallery : public WeightBlendPlayer {
 public:
  AnimateGallery() : WeightBlendPlayer(Logs::Registrations) {}
  static AnimateGallery* Instance() { return Find<AnimateGallery>(); }
};

class AnimateGuideWire : public WeightBlendPlayer {
 public:
  static AnimateGuideWire* Instance() { return Find<AnimateGuideWire>(); }
};

class AnimateSwingGate : public WeightBlendPlayer {
 public:
  static AnimateSwingGate* Instance() { return Find<AnimateSwingGate>(); }
};

class AnimateLift : public WeightBlendPlayer {
 public:
  AnimateLift() : WeightBlendPlayer(Logs::Starts) {}
  static AnimateLift* Instance() { return Find<AnimateLift>(); }

  /// Rows that blend to the weight which the clip has now.
  void AddBlendAnimation(const StateNames& statearr, const std::string& name, float blendtime,
                         float delay);
};

}  // namespace lift
