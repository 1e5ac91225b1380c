/*
 * Drives `Application::Step` from one timer, whose interval is chosen anew after each frame and
 * each repaint. One clock measures the length of a step, the other how long the window has gone
 * without a repaint.
 */
#include "app/frame_loop.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>
#include <algorithm>

#include "app/application.h"
#include "engine/camera.h"

namespace lift {
namespace {

/// A menu that has not been repainted for a second is stepped at this pace.
constexpr std::chrono::milliseconds kRestingFrame{200};
constexpr qint64 kRestsAfterMilliseconds = 1000;

}  // namespace

FrameLoop::FrameLoop(Application& application) : application_(application) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { RunFrame(); });
  QObject::connect(&application.Window(), &QQuickWindow::afterAnimating, &timer_, [this] {
    sinceLastRepaint_.start();
    SetPace();
  });
  sinceLastFrame_.start();
  sinceLastRepaint_.start();
  SetPace();
}

void FrameLoop::SetPace() {
  // At 144 Hz a frame is 1000 / 144, cut to 6 ms; at 30 Hz the floor of 60 makes it 16 ms.
  const double framesPerSecond = std::max(application_.Window().screen()->refreshRate(), 60.0);
  const bool rests = !MainCamera() && sinceLastRepaint_.hasExpired(kRestsAfterMilliseconds);
  const auto frame =
      rests ? kRestingFrame : std::chrono::milliseconds(static_cast<int>(1000 / framesPerSecond));
  // `start` begins the interval afresh, so calling it at each repaint would keep putting the next
  // frame off.
  if (frame != timer_.intervalAsDuration()) timer_.start(frame);
}

void FrameLoop::RunFrame() {
  const float seconds = static_cast<float>(sinceLastFrame_.nsecsElapsed()) * 1e-9f;
  // Restarted even if the step is skipped, so time spent in the background is not added to the
  // next step.
  sinceLastFrame_.restart();
  if (TheEngine().runInBackground || !IsInBackground()) application_.Step(seconds);
  SetPace();
}

bool FrameLoop::IsInBackground() const {
  return application_.Window().windowStates().testFlag(Qt::WindowMinimized) ||
         QGuiApplication::applicationState() == Qt::ApplicationSuspended;
}

}  // namespace lift
