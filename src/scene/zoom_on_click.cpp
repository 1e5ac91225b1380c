/*
 * Runs a zoom as a small state machine: in, hold, back, idle. `UpdateZoom` locks picking and
 * remembers the camera's pose, `Update` advances the current phase, and `StopInstant` ends the
 * zoom and releases picking unless a `MoveCamera` flight holds it. `MoveCamera` calls
 * `StopInstant` too when a flight takes off.
 */
#include "scene/zoom_on_click.h"

#include <cmath>

#include "engine/instance.h"
#include "scene/mouse_over_object.h"
#include "scene/move_camera.h"

namespace lift {
namespace {

constexpr float kArrivalDistance = 0.02f;
constexpr float kArrivalDegrees = 0.02f;

}  // namespace

ZoomOnClick* ZoomOnClick::Instance() {
  return FindInstance<ZoomOnClick>(Log::Error, MoveCamera::kMissing);
}

void ZoomOnClick::AddZoom(const StateNames& state, const std::string& zoomClickObject,
                          float zoomDistanceFromObject, float zoomReturnDelay, float zoomTime) {
  rows_.Add(state, {zoomClickObject, zoomDistanceFromObject, zoomReturnDelay, zoomTime});
}

void ZoomOnClick::UpdateZoom(const std::string& state) {
  const CZoom* row = rows_.First(state);
  if (!row) return;
  SceneObject* target = TheEngine().FindObject(row->object);
  if (!target) return Log::Error("Can't find object in scene");
  mainCamera_ = TheEngine().FindObject("Main Camera");
  if (!mainCamera_) return;
  // Taken only once both the object and the camera are found. After an early return no phase would
  // run that could release the lock again.
  LockPicking();
  // A copy, because the row pointer holds only until the next `AddZoom`.
  zoom_ = *row;
  target_ = target;
  home_ = {mainCamera_->WorldPosition(), mainCamera_->WorldRotation()};
  Enter(Phase::In);
}

void ZoomOnClick::StopInstant() {
  Enter(Phase::Idle);
  UnlockPickingUnlessFlying();
}

void ZoomOnClick::Enter(Phase phase) {
  phase_ = phase;
  // Each phase times itself from here, so the flight back speeds up from zero just like the flight
  // in.
  phaseStart_ = TheEngine().clock.Now();
}

void ZoomOnClick::Update() {
  if (phase_ == Phase::In) {
    // The goal is worked out anew in each frame, so the camera follows an object that moves during
    // the approach.
    const Vec3 position =
        target_->WorldPosition() + target_->local.rotation * Vec3(zoom_.distance, 0, 0);
    const Quat facingBack = glm::angleAxis(glm::radians(-90.0f), Vec3(0, 1, 0));
    if (Approach(position, target_->WorldRotation() * facingBack)) Enter(Phase::Hold);
  } else if (phase_ == Phase::Hold) {
    if (TheEngine().clock.Now() - phaseStart_ > zoom_.holdTime) Enter(Phase::Back);
  } else if (phase_ == Phase::Back) {
    if (Approach(home_.position, home_.rotation)) StopInstant();
  }
}

// Each frame covers a growing share of the remaining way. The share is meant for 60 frames a
// second and is compounded for longer frames, so that a slow device does not zoom more slowly.
bool ZoomOnClick::Approach(const Vec3& position, const Quat& rotation) {
  const Clock& clock = TheEngine().clock;
  const double elapsed = clock.Now() - phaseStart_;
  // Once `zoomTime` has passed the share is 1 and the camera lands. A `zoomTime` of 0 takes this
  // branch at once, which also avoids a division by zero.
  const double perFrame = elapsed < zoom_.zoomTime ? elapsed / zoom_.zoomTime : 1;
  // With `zoomTime` 30, `perFrame` is 0.1 after 3 seconds. A frame of 1/60 second then covers 0.1
  // of the way, and one of 1/30 second covers 1 - 0.9 * 0.9 = 0.19, as much as two short ones.
  const auto share = static_cast<float>(1 - std::pow(1 - perFrame, clock.FrameTime() * 60.0));
  mainCamera_->SetWorldPosition(Slerp(mainCamera_->WorldPosition(), position, share));
  mainCamera_->SetWorldRotation(Slerp(mainCamera_->WorldRotation(), rotation, share));
  return glm::distance(mainCamera_->WorldPosition(), position) < kArrivalDistance &&
         AngleDegrees(mainCamera_->WorldRotation(), rotation) < kArrivalDegrees;
}

}  // namespace lift
