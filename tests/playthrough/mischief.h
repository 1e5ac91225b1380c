#pragma once

#include <random>

#include "support/device.h"

namespace lift::test {

/// Everything that a careless trainee does besides the right thing, reproducibly from a seed.
/// It never presses home or redo, which leave the module on purpose.
class Mischief {
 public:
  Mischief(Device& device, unsigned seed) : device_(device), random_(seed) {}

  /// Called between the trainee's own moves; now and then it does something.
  void Strike();
  void TouchAnyObject() { Touch({AnyObject()}); }
  /// The length of the next frame, from 8 to 250 ms.
  float FrameTime();

  bool OneIn(int chances) { return Below(chances) == 0; }
  int Below(int count) { return static_cast<int>(random_() % count); }

 private:
  Vec2 AnyPoint();
  Vec2 AnyObject();
  void Touch(std::vector<Vec2> points);
  void PressIfThere(const std::string& path);

  Device& device_;
  std::mt19937 random_;
  double nextStrike_ = 0;
};

}  // namespace lift::test
