/*
 * Turns the window's touch, mouse and key events into calls on the engine's input. `eventFilter`
 * sorts the events by type; touches and the left mouse button meet in `RoutePoint`, which begins,
 * moves or ends a finger, while keys pass through a small table. The filter keeps no state of its
 * own.
 */
#include "app/input_router.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <map>

#include "engine/engine.h"

namespace lift {
namespace {

// Must differ from the ids of touch points, since the mouse and a finger may be down together.
constexpr int kMouseFinger = -1;

void RoutePoint(int finger, QEventPoint::State state, QPointF point) {
  Engine& engine = TheEngine();
  const Vec2 position(point.x(), point.y());
  if (state == QEventPoint::Pressed) {
    // Asked now, before the touch can close the window that it lands on.
    engine.input.BeginTouch(finger, position,
                            ui::IsPointerOverInterface(engine.Canvas(), position));
  } else if (state == QEventPoint::Released) {
    engine.input.EndTouch(finger);
  } else {
    // Also reached by a stationary point, which then moves to where it already is.
    engine.input.MoveTouch(finger, position);
  }
}

bool IsTouchScreen(const QPointerEvent& event) {
  return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

void RouteTouches(const QTouchEvent& event) {
  // Fingers on a touch pad move the mouse pointer; they are not on the screen.
  if (!IsTouchScreen(event)) return;
  // A touch event lists the fingers that are down, not just the one that changed: when a second
  // finger lands, the first comes along as updated or stationary.
  for (const QEventPoint& point : event.points()) {
    RoutePoint(point.id(), point.state(), point.position());
  }
}

void RouteMouse(const QMouseEvent& event, QEventPoint::State state) {
  // Qt and some platforms repeat a touch as a mouse event.
  const bool repeatsTouch = IsTouchScreen(event) || event.source() == Qt::MouseEventSynthesizedByQt;
  // A move carries no button of its own, so the button is checked for presses and releases alone.
  // A right click is dropped here, while a move with no button held goes on as a move of the
  // mouse's finger.
  const bool otherButton = state != QEventPoint::Updated && event.button() != Qt::LeftButton;
  if (!repeatsTouch && !otherButton) RoutePoint(kMouseFinger, state, event.position());
}

/// Return presses the button that has the focus, and only elsewhere means the scene's own Return.
bool IsForFocusedButton(QObject* window, const QKeyEvent& event) {
  const auto* quickWindow = qobject_cast<QQuickWindow*>(window);
  const QQuickItem* focused = quickWindow ? quickWindow->activeFocusItem() : nullptr;
  const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  return isReturn && focused && focused->inherits("QQuickAbstractButton");
}

void RouteKey(QObject* window, const QKeyEvent& event) {
  if (IsForFocusedButton(window, event)) return;
  static const std::map<int, Key> kKeys{{Qt::Key_Return, Key::Return}, {Qt::Key_Enter, Key::Return},
                                        {Qt::Key_H, Key::H},           {Qt::Key_V, Key::V},
                                        {Qt::Key_L, Key::L},           {Qt::Key_D, Key::D}};
  const auto key = kKeys.find(event.key());
  // Holding H down makes the system repeat both its press and its release; with the repeats
  // dropped, the engine sees one press and one release.
  if (key == kKeys.end() || event.isAutoRepeat()) return;
  if (event.type() == QEvent::KeyPress) {
    TheEngine().input.PressKey(key->second);
  } else {
    TheEngine().input.ReleaseKey(key->second);
  }
}

}  // namespace

bool InputRouter::eventFilter(QObject* window, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      RouteTouches(static_cast<QTouchEvent&>(*event));
      break;
    case QEvent::MouseButtonPress:
      RouteMouse(static_cast<QMouseEvent&>(*event), QEventPoint::Pressed);
      break;
    case QEvent::MouseMove:
      RouteMouse(static_cast<QMouseEvent&>(*event), QEventPoint::Updated);
      break;
    case QEvent::MouseButtonRelease:
      RouteMouse(static_cast<QMouseEvent&>(*event), QEventPoint::Released);
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      RouteKey(window, static_cast<QKeyEvent&>(*event));
      break;
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
      // The releases that would end these touches and keys may not arrive any more, and without
      // this they would stay held down.
      TheEngine().input.ReleaseAll();
      break;
    default:
      break;
  }
  // False lets the event go on to the window, so QML controls get it as well.
  return false;
}

}  // namespace lift
