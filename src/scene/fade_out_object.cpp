/*
 * Runs fades frame by frame: a start method sets the running flag, and each update then moves the
 * alpha and paints the object and its direct children. The ramp's return value decides whether the
 * next frame runs, so the last value is painted too.
 */
#include "scene/fade_out_object.h"

#include "engine/instance.h"

namespace lift {

void ColorFade::Update() {
  if (!running_) return;
  running_ = Ramp(TheEngine().clock.FrameTime());
  Paint();
}

bool ColorFade::RampDown(float frameTime) {
  // The test comes before the step. From 0.01 with a frame of 0.02 the alpha becomes -0.01 and the
  // fade goes on; the next call sets exactly 0 and ends it.
  const bool goesOn = color_.a >= 0;
  color_.a = goesOn ? color_.a - frameTime : 0;
  return goesOn;
}

void ColorFade::Paint() {
  if (Object().renderer) Object().renderer->SetColor(color_);
  for (SceneObject* child : Object().Children()) {
    if (child->renderer) child->renderer->SetColor(color_);
  }
}

FadeOutObject& FadeOutObject::Instance() {
  return FindOrCreateInstance<FadeOutObject>("FadeOutObject");
}

void FadeOutObject::StartFade() {
  if (auto& renderer = Object().renderer) {
    renderer->enabled = true;
    // Without a renderer the fade starts from the colour already stored.
    color_ = renderer->GetColor();
  }
  running_ = true;
}

bool FadeOutObject::Ramp(float frameTime) {
  if (RampDown(frameTime)) return true;
  const auto remove = [](SceneObject& object) {
    if (object.collider) object.collider->enabled = false;
    if (object.renderer) object.renderer->enabled = false;
  };
  remove(Object());
  for (SceneObject* child : Object().Children()) {
    remove(*child);
    if (child->collider) child->tag = SceneObject::kUntagged;
  }
  return false;
}

void AlphaFade::SetAlpha(float a) {
  color_ = {1, 1, 1, a};
  Paint();
}

FadeIn& FadeIn::Instance() { return FindOrCreateInstance<FadeIn>("FadeIn"); }

bool FadeIn::Ramp(float frameTime) {
  const bool goesOn = color_.a < 1;
  color_.a = goesOn ? color_.a + frameTime : 1;
  if (goesOn) Log::Info(Log::Decimal(color_.a));
  return goesOn;
}

FadeOut& FadeOut::Instance() { return FindOrCreateInstance<FadeOut>("FadeOut"); }

void FadeOut::StartFade() {
  running_ = true;
  if (Object().renderer && Object().renderer->GetColor().a > 0) ramping_ = true;
}

// When not ramping, the alpha stays as set, and the update paints it once and stops.
bool FadeOut::Ramp(float frameTime) { return ramping_ && RampDown(frameTime); }

}  // namespace lift
