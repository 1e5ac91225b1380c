/*
 * Advances time by one frame of limited length.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace lift {

void Clock::Advance(float seconds) {
  constexpr float kSmoothing = 0.2f;
  frameTime_ = std::clamp(seconds, 0.0f, kLongestFrame);
  // The first frame has nothing to blend with; later ones move a fifth of the way.
  smoothFrameTime_ = frame_ == 0 ? frameTime_ : std::lerp(smoothFrameTime_, frameTime_, kSmoothing);
  now_ += frameTime_;
  ++frame_;
}

}  // namespace lift
