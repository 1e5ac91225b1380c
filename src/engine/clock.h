#pragma once

#include <cstdint>

namespace lift {

/// The one clock on which every wait, fade, flight and clip runs. All times are in seconds.
class Clock {
 public:
  /// A longer frame counts as this long, so that a hitch does not skip a whole animation.
  static constexpr float kLongestFrame = 1.0f / 3;

  void Advance(float seconds);

  /// Time since the program started, at the beginning of the current frame.
  double Now() const { return now_; }
  float FrameTime() const { return frameTime_; }
  /// The frame time averaged over the last few frames.
  float SmoothFrameTime() const { return smoothFrameTime_; }
  std::uint64_t Frame() const { return frame_; }

 private:
  double now_ = 0;
  float frameTime_ = 1.0f / 60;
  float smoothFrameTime_ = 1.0f / 60;
  std::uint64_t frame_ = 0;
};

}  // namespace lift
