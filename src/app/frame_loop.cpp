#include "app/frame_loop.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>
#include <algorithm>

#include "app/application.h"

namespace lift {

FrameLoop::FrameLoop(Application& application) : application_(application) {
  const double framesPerSecond = std::max(application.Window().screen()->refreshRate(), 60.0);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { RunFrame(); });
  timer_.start(static_cast<int>(1000 / framesPerSecond));
  sinceLastFrame_.start();
}

void FrameLoop::RunFrame() {
  const float seconds = static_cast<float>(sinceLastFrame_.nsecsElapsed()) * 1e-9f;
  sinceLastFrame_.restart();
  if (TheEngine().runInBackground || !IsInBackground()) application_.Step(seconds);
}

bool FrameLoop::IsInBackground() const {
  return application_.Window().windowStates().testFlag(Qt::WindowMinimized) ||
         QGuiApplication::applicationState() == Qt::ApplicationSuspended;
}

}  // namespace lift
