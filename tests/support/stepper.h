#pragma once

#include <functional>

namespace lift::test {

/// Steps the engine's clock as fast as it can, and in real time while the engine waits for a
/// server, a video or a file.
class Stepper {
 public:
  virtual ~Stepper() = default;

  void Step();
  void RunFor(double seconds);
  /// Steps until `condition` holds; false when it does not within `seconds` on the engine's clock.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
  /// As `RunFor`, but waits for nothing: the quick way to a time-out.
  void FastForward(double seconds);
  /// Lets up to `seconds` of real time pass for outside work, with the clock standing still.
  static void AwaitOutsideWork(double seconds);

  float frameTime = 1.0f / 60;

 private:
  virtual void RunFrame(float seconds) = 0;
};

}  // namespace lift::test
