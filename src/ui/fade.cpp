/*
 * Stretches an image over the screen and fades it in, or fades it out and then parks it below as a
 * small square. Both directions first stop the routines of the other.
 */
#include "ui/fade.h"

#include "engine/instance.h"

namespace lift {

namespace {

void Frame(ui::Rectangle image, Vec2 position, Vec2 size) {
  image.SetAnchoredPosition(position);
  image.SetWidth(size.x);
  image.SetHeight(size.y);
}

}  // namespace

Fade* Fade::Instance() {
  return FindInstance<Fade>(Log::Warning,
                            "Could not find the fade object, please add the fade script to the "
                            "canvas and make sure it is in the scene");
}

void Fade::FadeIn(float fadetime) {
  const auto image = Object().element.As<ui::Rectangle>();
  const Screen& screen = TheEngine().screen;
  // A fade-out still under way has a delayed step that would shrink and move the image during this
  // fade.
  StopAllRoutines();
  image.SetAlpha(0);
  // Pixels become canvas units: 1920 pixels at a scale of 2 are 960 units.
  Frame(image, {0, 0}, screen.size / screen.CanvasScale());
  StartRoutine(ui::CrossFadeAlpha(image, 1, fadetime));
}

void Fade::FadeOut(float fadetime) {
  const auto image = Object().element.As<ui::Rectangle>();
  StopAllRoutines();
  StartRoutine(ui::CrossFadeAlpha(image, 0, fadetime));
  StartRoutine(After(fadetime, [image] {
    Frame(image, {0, -TheEngine().screen.size.y}, {100, 100});
  }));
}

}  // namespace lift
