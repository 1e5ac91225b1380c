/*
 * Smooths the frame time and writes it, with its inverse as the rate, to the engine's overlay in
 * each update.
 */
#include "core/aids/fps_display.h"

#include <iomanip>
#include <sstream>

#include "engine/engine.h"

namespace lift {

void FPSDisplay::Update() {
  Engine& engine = TheEngine();
  // Moves a tenth of the way to the new frame time: from 0, steady 20 ms frames give 2.0, then
  // 3.8.
  deltaTime_ += (engine.clock.FrameTime() - deltaTime_) * 0.1f;

  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << deltaTime_ * 1000 << " ms (" << std::setprecision(0)
       << 1 / deltaTime_ << " fps)";
  engine.overlay.label = text.str();
  engine.overlay.labelHeight = 2 * static_cast<int>(engine.screen.size.y) / 100;
  engine.overlay.labelColor = {0, 0, 0.5f, 1};
}

}  // namespace lift
