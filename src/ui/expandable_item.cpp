/*
 * Runs the fades and slides of a window as one replaceable routine, `motion_`. Showing and hiding
 * register the window and set its pointer blocking at once, and the alpha follows over the next
 * frames. Collapsing keeps the window registered and stores its position in `home_`, which stays
 * set until the window is expanded or opened again.
 */
#include "ui/expandable_item.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "scene/active_windows.h"

namespace lift {

namespace {

constexpr float kFadeSpeed = 5;     // alpha per second
constexpr float kMoveSpeed = 1000;  // canvas units per second

}  // namespace

ExpandableItem::ExpandableItem(std::string className) : className_(std::move(className)) {}

bool ExpandableItem::HasPicture(const std::string& name) {
  return TheEngine().assets.Find(AssetKind::Picture, name).has_value();
}

ui::PanelGroup ExpandableItem::Window() const { return Object().element.As<ui::PanelGroup>(); }

void ExpandableItem::Place(Vec2 position) {
  // While a home is held the window is away or moving, so only the place it will return to
  // changes.
  if (home_) {
    home_ = position;
  } else {
    Window().SetAnchoredPosition(position);
  }
}

void ExpandableItem::Collapse() {
  if (!isActive_ || !IsVisible) return;
  // A second collapse during the slide must keep the first home, not the halfway position.
  if (!home_) home_ = Window().AnchoredPosition();
  // From full alpha the fade lasts 1 / 5 = 0.2 seconds, so the window slides about 200 units on
  // each axis.
  StartMotion(FadeTo(0, -kMoveSpeed, &ExpandableItem::FinishCollapse));
}

void ExpandableItem::Expand() {
  if (!isActive_ || !IsVisible || !home_) return;
  StartMotion(FadeTo(1, kMoveSpeed, &ExpandableItem::FinishExpand));
}

void ExpandableItem::Hide() {
  // `Close` stops all routines, so it has to come before the fade is started.
  Close();
  StartMotion(FadeTo(0));
}

void ExpandableItem::Show() {
  StopAllRoutines();
  ShowInCoroutine(true);
}

void ExpandableItem::ShowInCoroutine(bool blockraycast) {
  // Unlike `Show`, this stops no routine but the old motion, so a routine of the same window can
  // call it and carry on.
  Open(blockraycast);
  StartMotion(FadeTo(1));
}

void ExpandableItem::HideInstant() {
  Close();
  Window().SetAlpha(0);
}

void ExpandableItem::ShowInstant() {
  StopAllRoutines();
  Open(true);
  Window().SetAlpha(1);
}

void ExpandableItem::Open(bool blocksPointer) {
  if (auto* windows = ActiveWindows::Instance()) windows->AddActiveWindow(className_);
  IsVisible = true;
  ReturnHome();
  Window().SetBlocksPointer(blocksPointer);
}

void ExpandableItem::Close() {
  if (auto* windows = ActiveWindows::Instance()) windows->RemoveActiveWindow(className_);
  IsVisible = false;
  StopAllRoutines();
  Window().SetBlocksPointer(false);
}

void ExpandableItem::ReturnHome() {
  if (const auto home = std::exchange(home_, std::nullopt)) Window().SetAnchoredPosition(*home);
}

void ExpandableItem::StartMotion(Routine motion) {
  StopRoutine(motion_);
  motion_ = StartRoutine(std::move(motion));
}

Routine ExpandableItem::FadeTo(float alpha, float slide, void (ExpandableItem::*arrived)()) {
  const ui::PanelGroup window = Window();
  float current = window.Alpha();
  while (current != alpha) {
    const float frameTime = TheEngine().clock.FrameTime();
    const float step = frameTime * kFadeSpeed;
    // The target is clamped to one step around the current value, so the last step lands exactly
    // on it and the comparisons with `alpha` hold. From 0.95 towards 1 with a step of 0.08, the
    // range 0.87 to 1.03 gives 1.
    current = std::clamp(alpha, current - step, current + step);
    window.SetAlpha(current);
    if (slide != 0) window.SetAnchoredPosition(window.AnchoredPosition() + frameTime * slide);
    // Arriving acts in the frame that shows it: a window that has faded out is out of reach.
    if (current == alpha) break;
    co_await EndOfFrame();
  }
  // Also reached at once when the alpha already matches, so the finishing step is not lost.
  if (arrived) (this->*arrived)();
}

void ExpandableItem::FinishCollapse() { Window().SetBlocksPointer(false); }

void ExpandableItem::FinishExpand() {
  // The slide back depends on frame times and ends only near home; this puts the window exactly
  // there.
  ReturnHome();
  Window().SetBlocksPointer(true);
}

}  // namespace lift
