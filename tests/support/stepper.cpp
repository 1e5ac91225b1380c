/*
 * Drives frames through the subclass's RunFrame and handles Qt's events after each. Ordinary steps
 * then give outside work up to one frame of real time; fast-forwarding leaves that wait out.
 */
#include "support/stepper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "engine/engine.h"

namespace lift::test {
namespace {

void ProcessEvents() {
  QCoreApplication::processEvents();
  // Objects given to deleteLater need this, as processEvents alone may leave them alive without a
  // running event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double Now() { return TheEngine().clock.Now(); }

}  // namespace

void Stepper::Step() {
  RunFrame(frameTime);
  ProcessEvents();
  AwaitOutsideWork(frameTime);
}

void Stepper::AwaitOutsideWork(double seconds) {
  const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
  while (TheEngine().IsWaitingForOutsideWork() && !deadline.hasExpired()) {
    QThread::msleep(1);
    ProcessEvents();
  }
}

void Stepper::RunFor(double seconds) {
  // Half a frame of tolerance absorbs rounding: one second at 1/60 takes 60 steps, not 61.
  for (const double end = Now() + seconds - frameTime / 2; Now() < end;) Step();
}

bool Stepper::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time, so one that already holds costs no step.
  for (const double end = Now() + seconds; !condition(); Step()) {
    if (Now() >= end) return false;
  }
  return true;
}

void Stepper::FastForward(double seconds) {
  for (const double end = Now() + seconds - frameTime / 2; Now() < end;) {
    RunFrame(frameTime);
    ProcessEvents();
  }
}

}  // namespace lift::test
