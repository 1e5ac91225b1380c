#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"

class QQuickItem;

/// Thin handles on the Qt Quick items of a scene's interface. A handle is a pointer: cheap to copy
/// and valid as long as its scene. Every operation on an empty handle does nothing. Each kind of
/// handle names the QML properties that it needs of its item.
///
/// Lengths are canvas units with y up. Screen points are window pixels from the top left.
namespace lift::ui {

/// Any item; the other kinds of handle add to it.
class Element {
 public:
  Element() = default;
  explicit Element(QQuickItem* item) : item_(item) {}

  explicit operator bool() const { return item_ != nullptr; }
  QQuickItem* Item() const { return item_; }
  std::string Name() const;

  /// The same item through another kind of handle.
  template <class Handle>
  Handle As() const {
    return Handle(item_);
  }
  /// This item or its first descendant whose `objectName` is `name`; empty when there is none.
  template <class Handle = Element>
  Handle Find(const std::string& name) const {
    return Handle(FindItem(name, false));
  }
  /// As `Find`, but logs an error when there is none.
  template <class Handle = Element>
  Handle Get(const std::string& name) const {
    return Handle(FindItem(name, true));
  }
  Element Parent() const;
  /// This item and all its descendants, in hierarchy order.
  std::vector<Element> Subtree() const;

  /// Switches the item on or off (`visible`).
  void SetActive(bool active) const;
  /// True when the item and all its ancestors are on.
  bool IsActive() const;
  /// Whether a control, or the controls of a group, can be worked (`enabled`).
  void SetInteractable(bool interactable) const;
  bool IsInteractable() const;
  /// The `opacity` of the item and all it holds.
  void SetAlpha(float alpha) const;
  float Alpha() const;

 private:
  QQuickItem* FindItem(const std::string& name, bool required) const;

  QQuickItem* item_ = nullptr;
};

/// Fades `element` from its present alpha to `alpha`.
Routine CrossFadeAlpha(Element element, float alpha, float seconds);

/// A placed item: `anchoredPosition` is the offset of its centre from its parent's centre.
class Rectangle : public Element {
 public:
  using Element::Element;

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position) const;
  Vec2 Size() const;
  void SetWidth(float width) const;
  void SetHeight(float height) const;
  /// The point that stays put as the size changes, from (0, 0) lower left to (1, 1) (`pivot`).
  void SetPivot(Vec2 pivot) const;
  /// Draws the item above its siblings.
  void MoveToFront() const;

  /// A screen point as an offset from this item's centre.
  Vec2 ScreenToLocal(Vec2 point) const;
  struct Corners {
    Vec2 min, max;
  };
  Corners ScreenCorners() const;
};

/// A placed item whose content stops taking the pointer as a whole (`blocksPointer`).
class PanelGroup : public Rectangle {
 public:
  using Rectangle::Rectangle;

  void SetBlocksPointer(bool blocks) const;
};

/// A text in the markup of "engine/rich_text.h" (`content`).
class Label : public Element {
 public:
  using Element::Element;
  enum class Alignment { UpperLeft, MiddleCenter };

  /// True when the item really is a label.
  bool IsLabel() const;
  std::string Text() const;
  void SetText(const std::string& text) const;
  void SetColor(Color color) const;
  void SetAlignment(Alignment alignment) const;
  /// The height that the present text needs at the label's width; brings the layout up to date.
  float PreferredHeight() const;
};

/// Shows a picture asset by its name (`sprite`), or a plain `color`.
class Image : public Rectangle {
 public:
  using Rectangle::Rectangle;

  std::string Sprite() const;
  void SetSprite(const std::string& name) const;
  void SetColor(Color color) const;
};

/// A button; what it does is bound in QML with `host.send`.
class Button : public Element {
 public:
  using Element::Element;

  /// The label named "Caption" inside the button.
  Label Caption() const { return Get<Label>("Caption"); }
};

/// `checked`.
class CheckBox : public Element {
 public:
  using Element::Element;

  bool IsOn() const;
  void SetOn(bool on) const;
};

/// `text`.
class TextField : public Element {
 public:
  using Element::Element;

  std::string Text() const;
};

/// `currentIndex`.
class DropDown : public Element {
 public:
  using Element::Element;

  int Value() const;
};

/// `scrollsVertically` and `permanentScrollbar`.
class ScrollView : public Element {
 public:
  using Element::Element;

  void SetScrollsVertically(bool scrolls) const;
  /// Otherwise the scrollbar shows only while the content is too long.
  void SetPermanentScrollbar(bool permanent) const;
};

/// An item with the signals `pointerDown(point)` and `pointerDragged(point)`, in screen points.
class PointerArea : public Element {
 public:
  using Element::Element;
  using Handler = std::function<void(Vec2 screenPoint)>;

  void OnPointerDown(Handler handler) const;
  void OnDrag(Handler handler) const;
};

/// True when an item at or below `root` would take, or block, a pointer at this screen point.
bool IsPointerOverInterface(Element root, Vec2 screenPoint);

}  // namespace lift::ui
