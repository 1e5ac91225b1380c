/*
 * Turns calls on the interface handles into reads and writes of QML properties that are looked up
 * by name. Most getters go through `Read` and most setters through `Write`, which both accept an
 * empty handle, so the methods built on them need no check of their own. Searches walk the tree of
 * visual children depth first. Apart from `CrossFadeAlpha`, a coroutine that spreads its writes
 * over several frames, each call is done when it returns.
 */
#include "engine/interface.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace lift::ui {
namespace {

// An empty handle and a missing property both give an invalid `QVariant`. Its conversions yield 0,
// false or an empty string, and that is what the getters return in these cases.
QVariant Read(const Element& element, const char* property) {
  return element ? element.Item()->property(property) : QVariant();
}

/// Writes as an assignment in QML would, replacing any binding.
void Write(const Element& element, const char* property, const QVariant& value) {
  // The write is refused for a property that does not exist and also for a value that does not fit
  // its type; both end in this one message.
  if (element && !QQmlProperty::write(element.Item(), property, value)) {
    Log::Error("The interface item \"" + element.Name() + "\" has no property " + property);
  }
}

Vec2 ToVec2(const QPointF& point) { return {point.x(), point.y()}; }
QPointF ToPoint(Vec2 point) { return {point.x, point.y}; }

// Channels are clamped first because `fromRgbF` makes an invalid colour of an alpha outside 0..1,
// while an alpha below 0 is legal in `Color`. For example (1.2, 0.5, 0, -1) becomes (1, 0.5, 0,
// 0).
QColor ToQColor(Color color) {
  const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

// Tests the item itself, then the whole subtree of each child before the next sibling. Where a
// name occurs twice, the first in that order wins.
QQuickItem* FindBelow(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

// Adds an item before its children, in the same order in which `FindBelow` searches.
void Collect(QQuickItem* item, std::vector<Element>& elements) {
  elements.emplace_back(item);
  for (QQuickItem* child : item->childItems()) Collect(child, elements);
}

}  // namespace

std::string Element::Name() const { return item_ ? item_->objectName().toStdString() : ""; }

// An empty handle gives null without an entry in the log, even when the item is required, so in a
// chain of lookups only the first failure is reported.
QQuickItem* Element::FindItem(const std::string& name, bool required) const {
  if (!item_) return nullptr;
  QQuickItem* found = FindBelow(item_, QString::fromStdString(name));
  if (!found && required) {
    Log::Error("The interface item \"" + Name() + "\" holds no item \"" + name + "\"");
  }
  return found;
}

// The topmost item has no parent item and gives an empty handle.
Element Element::Parent() const { return Element(item_ ? item_->parentItem() : nullptr); }

std::vector<Element> Element::Subtree() const {
  std::vector<Element> elements;
  if (item_) Collect(item_, elements);
  return elements;
}

void Element::SetActive(bool active) const { Write(*this, "visible", active); }
// `isVisible` takes the ancestors into account, whereas `SetActive` writes only the item's own
// flag. After `SetActive(true)` below a hidden parent this is still false. `IsInteractable`
// relates to `SetInteractable` in the same way.
bool Element::IsActive() const { return item_ && item_->isVisible(); }
void Element::SetInteractable(bool interactable) const { Write(*this, "enabled", interactable); }
bool Element::IsInteractable() const { return item_ && item_->isEnabled(); }
void Element::SetAlpha(float alpha) const { Write(*this, "opacity", alpha); }
float Element::Alpha() const { return Read(*this, "opacity").toFloat(); }

// Sets the alpha once a frame from the time elapsed on the engine's clock: from 1 to 0 in 2
// seconds, it is 0.75 after 0.5 seconds. The handle is copied into the coroutine but does not own
// the item, which must therefore outlive the fade.
Routine CrossFadeAlpha(Element element, float alpha, float seconds) {
  const Clock& clock = TheEngine().clock;
  const double start = clock.Now();
  const float from = element.Alpha();
  // With `seconds` at 0 or below the loop is skipped, so the division never sees a zero.
  while (clock.Now() < start + seconds) {
    element.SetAlpha(std::lerp(from, alpha, static_cast<float>(clock.Now() - start) / seconds));
    co_await EndOfFrame();
  }
  // The last step of the loop falls short of the end, so the target is set exactly here.
  element.SetAlpha(alpha);
}

Vec2 Rectangle::AnchoredPosition() const {
  return ToVec2(Read(*this, "anchoredPosition").toPointF());
}

void Rectangle::SetAnchoredPosition(Vec2 position) const {
  Write(*this, "anchoredPosition", ToPoint(position));
}

Vec2 Rectangle::Size() const {
  return {Read(*this, "width").toFloat(), Read(*this, "height").toFloat()};
}

void Rectangle::SetWidth(float width) const { Write(*this, "width", width); }
void Rectangle::SetHeight(float height) const { Write(*this, "height", height); }
void Rectangle::SetPivot(Vec2 pivot) const { Write(*this, "pivot", ToPoint(pivot)); }

void Rectangle::MoveToFront() const {
  // This covers an empty handle as well as an item without a parent. Past it, the parent's list
  // holds at least this item, so there is a last child.
  if (!Parent()) return;
  QQuickItem* front = Parent().Item()->childItems().constLast();
  // Among siblings of equal `z` the last child is drawn on top. The comparison keeps an item that
  // is already last from being stacked after itself.
  if (front != Item()) Item()->stackAfter(front);
}

Vec2 Rectangle::ScreenToLocal(Vec2 point) const {
  if (!*this) return point;
  // `mapFromScene` measures from the item's top left with y down. Taking off half the size moves
  // the origin to the centre, and the sign of y is then turned. In an unscaled item of 200 by 100
  // at the window's corner, (150, 20) becomes (50, -30) and is returned as (50, 30).
  const Vec2 offset = ToVec2(Item()->mapFromScene(ToPoint(point))) - Size() / 2.0f;
  return {offset.x, -offset.y};
}

Rectangle::Corners Rectangle::ScreenCorners() const {
  if (!*this) return {};
  // For a rotated item this is the upright rectangle round it. As screen y points down, `min` is
  // the top left corner and `max` the bottom right.
  const QRectF area = Item()->mapRectToScene(QRectF(QPointF(), Item()->size()));
  return {ToVec2(area.topLeft()), ToVec2(area.bottomRight())};
}

void PanelGroup::SetBlocksPointer(bool blocks) const { Write(*this, "blocksPointer", blocks); }

// Any item can be viewed as a `Label`, so the property's type decides: an item without `content`
// gives an invalid value, which is not a string.
bool Label::IsLabel() const { return Read(*this, "content").typeId() == QMetaType::QString; }
std::string Label::Text() const { return Read(*this, "content").toString().toStdString(); }

void Label::SetText(const std::string& text) const {
  Write(*this, "content", QString::fromStdString(text));
}

void Label::SetColor(Color color) const { Write(*this, "color", ToQColor(color)); }

void Label::SetAlignment(Alignment alignment) const {
  const bool centred = alignment == Alignment::MiddleCenter;
  Write(*this, "horizontalAlignment", int{centred ? Qt::AlignHCenter : Qt::AlignLeft});
  Write(*this, "verticalAlignment", int{centred ? Qt::AlignVCenter : Qt::AlignTop});
}

float Label::PreferredHeight() const {
  // The layout has to run before the height is read, or a text set just before might not count
  // yet. The method is invoked by name because the handle knows its item only as a `QQuickItem`.
  if (*this) QMetaObject::invokeMethod(Item(), "forceLayout");
  return Read(*this, "implicitHeight").toFloat();
}

std::string Image::Sprite() const { return Read(*this, "sprite").toString().toStdString(); }

void Image::SetSprite(const std::string& name) const {
  Write(*this, "sprite", QString::fromStdString(name));
}

void Image::SetColor(Color color) const { Write(*this, "color", ToQColor(color)); }

bool CheckBox::IsOn() const { return Read(*this, "checked").toBool(); }
void CheckBox::SetOn(bool on) const { Write(*this, "checked", on); }

std::string TextField::Text() const { return Read(*this, "text").toString().toStdString(); }

// An empty handle reads as 0, which is also the index of the first entry.
int DropDown::Value() const { return Read(*this, "currentIndex").toInt(); }

void ScrollView::SetScrollsVertically(bool scrolls) const {
  Write(*this, "scrollsVertically", scrolls);
}

void ScrollView::SetPermanentScrollbar(bool permanent) const {
  Write(*this, "permanentScrollbar", permanent);
}

}  // namespace lift::ui
