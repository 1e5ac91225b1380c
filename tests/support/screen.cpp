#include "support/screen.h"

#include <QQuickItem>
#include <QRegularExpression>

#include "engine/engine.h"

namespace lift::test {
namespace {

QRectF ScreenRect() { return {0, 0, TheEngine().screen.size.x, TheEngine().screen.size.y}; }

/// Where the letters of a label lie on the screen.
QRectF InkOf(const QQuickItem& label) { return label.mapRectToScene(label.boundingRect()); }

// First asks the label whether its text outgrew its own box, then climbs the parents looking for
// one that clips it, and last compares it with the screen.
bool IsCutOff(const QQuickItem& label) {
  constexpr double kSlack = 1.5;
  if (label.property("truncated").toBool() ||
      label.property("contentWidth").toDouble() > label.width() + kSlack ||
      label.property("contentHeight").toDouble() > label.height() + kSlack) {
    return true;
  }
  // Shrinks the area by the slack on each side, so an overhang of 1 pixel passes and one of 2
  // pixels counts.
  const QRectF ink = InkOf(label).adjusted(kSlack, kSlack, -kSlack, -kSlack);
  for (const QQuickItem* item = label.parentItem(); item; item = item->parentItem()) {
    // What scrolls can be brought into view.
    if (item->inherits("QQuickFlickable") && item->property("interactive").toBool()) return false;
    // A parent that doesn't clip is passed over, since text may spill out of it and still be seen.
    if (item->clip() && !item->mapRectToScene(item->clipRect()).contains(ink)) return true;
  }
  return !ScreenRect().contains(ink);
}

}  // namespace

void LayOut() {
  for (const ui::Element& element : TheEngine().Canvas().Subtree())
    element.Item()->ensurePolished();
}

Vec2 CentreOf(ui::Element element) {
  const auto corners = element.As<ui::Rectangle>().ScreenCorners();
  return (corners.min + corners.max) / 2.0f;
}

bool IsShown(ui::Element element) {
  if (!element.IsActive()) return false;
  // One transparent ancestor hides everything below it, so the whole chain is checked and not just
  // the element.
  for (ui::Element item = element; item; item = item.Parent()) {
    if (item.Alpha() <= 0) return false;
  }
  const Vec2 centre = CentreOf(element);
  return ScreenRect().contains(QPointF(centre.x, centre.y).toPoint());
}

std::vector<std::string> FindTextFaults() {
  // Matches a leading # or an underscore between letters or digits: "click_object" is caught, "a _
  // b" is not.
  static const QRegularExpression kStandIn(
      R"(^#|[A-Za-z0-9]_[A-Za-z0-9]|No (text|answer) found for)");
  LayOut();
  std::vector<std::string> faults;
  for (const ui::Element& element : TheEngine().Canvas().Subtree()) {
    // An inactive element yields an empty string and is skipped by the next line.
    const std::string text = element.IsActive() ? element.As<ui::Label>().Text() : "";
    if (text.empty() || !IsShown(element)) continue;
    if (kStandIn.match(QString::fromStdString(text)).hasMatch()) {
      faults.push_back("an id stands in for a text: " + text);
    } else if (IsCutOff(*element.Item())) {
      faults.push_back("a text is cut off: " + text);
    }
  }
  return faults;
}

}  // namespace lift::test
