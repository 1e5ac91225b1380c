#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace lift {

class Application;

/// Steps the application in real time, at the screen's pace, for as long as it lives. The engine's
/// clock stands still while the window is minimised or the program is suspended.
class FrameLoop {
 public:
  explicit FrameLoop(Application& application);

 private:
  void SetPace();
  void RunFrame();
  bool IsInBackground() const;

  Application& application_;
  QTimer timer_;
  QElapsedTimer sinceLastFrame_;
  QElapsedTimer sinceLastRepaint_;
};

}  // namespace lift
