#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/interface.h"

namespace lift {

/// The base of every window and HUD control. It fades and slides the interface item of its object,
/// and keeps its class name in `ActiveWindows` while it is shown, which decides the click gate.
///
/// Showing and hiding end all timed routines of the window; collapsing and expanding end only its
/// fade or slide. A window always comes up at its home position, wherever a collapse left it.
class ExpandableItem : public Component {
 public:
  /// Only an active window collapses and expands.
  virtual void SetActive(bool active) { isActive_ = active; }
  /// Slides the window out of sight. It stays open, and so keeps the click gate as it is.
  virtual void Collapse();
  /// Brings a collapsed window back.
  virtual void Expand();

  virtual void Hide();
  virtual void Show();
  /// As `Show`, but leaves the window's other routines running.
  virtual void ShowInCoroutine(bool blockraycast);
  virtual void HideInstant();
  virtual void ShowInstant();

  /// True from showing until hiding, also while the window is collapsed.
  bool IsVisible = false;

 protected:
  explicit ExpandableItem(std::string className);

  static bool HasPicture(const std::string& name);

  ui::PanelGroup Window() const;
  /// The item of that name inside the window.
  template <class Handle = ui::Element>
  Handle Part(const std::string& name) const {
    return Window().Get<Handle>(name);
  }
  /// Sets the home position.
  void Place(Vec2 position);
  void Center() { Place({0, 0}); }

 private:
  void Open(bool blocksPointer);
  void Close();
  void ReturnHome();
  void StartMotion(Routine motion);
  /// Fades to `alpha` while moving by `slide` units a second on both axes.
  Routine FadeTo(float alpha, float slide = 0, void (ExpandableItem::*arrived)() = nullptr);
  void FinishCollapse();
  void FinishExpand();

  std::string className_;
  bool isActive_ = false;
  /// Held from the start of a collapse until the window is back.
  std::optional<Vec2> home_;
  RoutineId motion_ = 0;
};

}  // namespace lift
