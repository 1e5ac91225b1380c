/*
 * Links the pointer signals that QML items declare to C++ handlers, and finds out whether a screen
 * point falls on the interface. The signals are known only by name at run time, so a small
 * `QObject` with a slot stands between each signal and its `std::function`. The hit test is
 * separate from this and walks the item tree anew on each call.
 */
#include <QQuickItem>
#include <algorithm>

#include "engine/interface.h"
#include "engine/log.h"

namespace lift::ui {
namespace {

/// Hands a signal that QML declares to a C++ function, for as long as the item lives.
class PointerRelay : public QObject {
  Q_OBJECT

 public:
  static void Connect(const Element& area, const char* signal, PointerArea::Handler handler) {
    if (!area) return;
    // The item is the relay's parent and deletes it with itself. Every call adds another relay, so
    // a second handler for a signal joins the first instead of replacing it.
    auto* relay = new PointerRelay(area.Item(), std::move(handler));
    if (!connect(area.Item(), signal, relay, SLOT(Relay(QPointF)))) {
      Log::Error("The interface item \"" + area.Name() + "\" reports no pointer events");
    }
  }

 private:
  PointerRelay(QObject* parent, PointerArea::Handler handler)
      : QObject(parent), handler_(std::move(handler)) {}

  Q_SLOT void Relay(QPointF point) { handler_({point.x(), point.y()}); }

  PointerArea::Handler handler_;
};

// A hidden item, or one whose `blocksPointer` is false, rules out its whole subtree. Items without
// that property give an invalid value and are tested as usual.
bool TakesPointer(const QQuickItem* item, QPointF point) {
  const QVariant blocks = item->property("blocksPointer");
  if (!item->isVisible() || (blocks.isValid() && !blocks.toBool())) return false;

  const bool inside = item->contains(item->mapFromScene(point));
  // Only a clipping item rules out its children by its own area; otherwise they may reach beyond
  // it and must still be asked.
  if (item->clip() && !inside) return false;
  // A text accepts the mouse for the sake of links, which our labels never hold.
  const bool isControl = item->acceptedMouseButtons() && !item->inherits("QQuickText");
  if (inside && isControl) return true;
  return std::ranges::any_of(item->childItems(),
                             [&](const QQuickItem* child) { return TakesPointer(child, point); });
}

}  // namespace

void PointerArea::OnPointerDown(Handler handler) const {
  PointerRelay::Connect(*this, SIGNAL(pointerDown(QPointF)), std::move(handler));
}

void PointerArea::OnDrag(Handler handler) const {
  PointerRelay::Connect(*this, SIGNAL(pointerDragged(QPointF)), std::move(handler));
}

bool IsPointerOverInterface(Element root, Vec2 screenPoint) {
  return root && TakesPointer(root.Item(), {screenPoint.x, screenPoint.y});
}

}  // namespace lift::ui

#include "interface_pointer.moc"
