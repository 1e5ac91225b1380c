/*
 * Looks up the row of a state, waits, shows its picture without blocking the pointer and hides it
 * again after its time. The choice is stored in `displayImage_` and `offset_`, which the routine
 * reads only after the wait.
 */
#include "ui/help_image.h"

#include "engine/instance.h"

namespace lift {

namespace {

constexpr float kExtraDelay = 0.1f;
constexpr float kVariableWidth = 424;

}  // namespace

HelpImage* HelpImage::Instance() {
  return FindInstance<HelpImage>(Log::Info,
                                 "Could not find HelpImage window, please attach the script to "
                                 "componentswindow object and make sure it is in the scene");
}

void HelpImage::Awake() {
  Place({0, 68});
  HideInstant();
}

void HelpImage::AddImage(const std::vector<std::string>& state, const std::string& image,
                         float delay, float showTime, Vec2 offset) {
  rows_.Add(state, {image, delay, showTime, offset});
}

void HelpImage::UpdateDisplayImage(const std::string& state, bool variableImages) {
  const Row* row = rows_.First(state);
  if (!row) {
    Log::Info("Stop all and hide");
    Hide();
    return;
  }
  if (HasPicture(row->image)) displayImage_ = row->image;
  offset_ = row->offset;
  StartRoutine(Present(row->delay, row->showTime, variableImages));
  Log::Info("Showing");
}

Routine HelpImage::Present(float delay, float showTime, bool variableImages) {
  // Even a row with a delay of 0 waits 0.1 seconds.
  co_await Seconds(delay + kExtraDelay);
  Place(offset_);
  if (const auto size = TheEngine().assets.PictureSize(displayImage_); size && variableImages) {
    Window().SetWidth(kVariableWidth);
    // A picture of 800 by 600 gets the height 424 / 800 * 600 = 318.
    Window().SetHeight(kVariableWidth / size->x * size->y);
  }
  Part<ui::Image>("helpImage").SetSprite(displayImage_);
  // `Show` would stop this very routine, and the picture would never be hidden.
  ShowInCoroutine(false);
  co_await Seconds(showTime);
  // Must stay last, as hiding stops all routines of the window, this one included.
  Hide();
}

}  // namespace lift
