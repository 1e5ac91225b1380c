/*
 * Moves the main camera to marker objects and runs the black-out, both started by a trigger state
 * and advanced frame by frame in `Update`. A flight is stored and locks picking as soon as its
 * state is accepted, but moves only once `TakeOff` has run after the delay. On arrival it is
 * cleared, picking is released and the return state is sent. The black-out has its own timer and
 * does not wait for the flight.
 */
#include "scene/move_camera.h"

#include <algorithm>

#include "core/callback.h"
#include "engine/instance.h"
#include "scene/mouse_over_object.h"
#include "scene/zoom_on_click.h"

namespace lift {
namespace {

// The share of the remaining way that a glide covers per second.
constexpr float kGlideRate = 0.94f;
constexpr float kStopAtDegrees = 1.25f;
constexpr float kDarkSeconds = 1;

}  // namespace

MoveCamera* MoveCamera::Instance() { return FindInstance<MoveCamera>(Log::Error, kMissing); }

void MoveCamera::Start() {
  mainCamera_ = TheEngine().FindObject("Main Camera");
  if (!mainCamera_) {
    Log::Error("There need to be a worker with an attached camera in the scene for it to work");
  }
  TheEngine().overlay.coverPicture = SceneValues().GetString("fadeTexture");
}

void MoveCamera::AddCamera(const StateNames& state, const std::string& cameras,
                           const std::string& returnStates, float delay, bool moveInstant, float) {
  cameraRows_.Add(state, {cameras, returnStates, delay, moveInstant});
}

void MoveCamera::AddFade(const StateNames& state, float delay) { fadeRows_.Add(state, delay); }

void MoveCamera::UpdateCamera(const std::string& state) {
  if (const CCameras* row = cameraRows_.First(state)) {
    LockPicking();
    flight_ = Flight{*row, TheEngine().FindObject(row->camera)};
    if (!flight_->target) Log::Error("There is no camera target named \"" + row->camera + "\"");
    // Cancels a takeoff still pending from an earlier flight, which would otherwise set the new
    // flight under way before its own delay is over.
    StopAllRoutines();
    // Without a target there is nothing to wait for: the delay becomes 0 and `StepFlight` reports
    // arrival at once, so the scenario still gets its return state and picking is released.
    StartRoutine(After(flight_->target ? row->delay : 0, [this] { TakeOff(); }));
    Log::Info("Moving camera with the delay of " + Log::Decimal(row->delay) + " seconds");
  }
  if (const float* delay = fadeRows_.First(state)) blackOut_ = BlackOut{true, *delay};
}

void MoveCamera::TakeOff() {
  // Ends a zoom that would pull the same camera elsewhere. `StopInstant` also tries to release
  // picking, but `flight_` is already set, so `IsMoving` is true and the lock stays.
  if (auto* zoom = ZoomOnClick::Instance()) zoom->StopInstant();
  flight_->underWay = true;
}

void MoveCamera::Update() {
  if (blackOut_) StepBlackOut();
  if (!flight_ || !flight_->underWay || !StepFlight()) return;
  // The flight ends first, because its return state may start the next one.
  const std::string returnState = flight_->row.returnState;
  // Destroys the row, which is why the return state was copied out beforehand.
  flight_.reset();
  UnlockPicking();
  SendSimCallback(returnState, Delivery::Once);
}

void MoveCamera::StepBlackOut() {
  const float frameTime = TheEngine().clock.FrameTime();
  // The wait runs on below zero, so from then on each frame changes the alpha by its frame time.
  // With a delay of 2, darkening starts at about 2 seconds and is complete at 3, clearing starts
  // at 4 and ends at 5.
  blackOut_->wait -= frameTime;
  if (blackOut_->wait >= 0) return;
  float& alpha = TheEngine().overlay.coverAlpha;
  alpha = std::clamp(alpha + (blackOut_->darkening ? frameTime : -frameTime), 0.0f, 1.0f);
  if (blackOut_->darkening && alpha >= 1) {
    Log::Info("Finished FadeIn");
    blackOut_ = BlackOut{false, kDarkSeconds};
  } else if (!blackOut_->darkening && alpha <= 0) {
    Log::Info("Finished FadeOut");
    blackOut_.reset();
  }
}

bool MoveCamera::StepFlight() {
  if (!mainCamera_ || !flight_->target) return true;
  const Vec3 position = flight_->target->WorldPosition();
  const Quat rotation = flight_->target->WorldRotation();
  // A glide covers a share of what remains, so it slows down near the target: a frame of 0.02
  // seconds covers 0.0188 of the way. It therefore ends within a tolerance of the pose, while a
  // share of 1 lands in one step.
  const float share =
      flight_->row.moveInstant ? 1 : TheEngine().clock.SmoothFrameTime() * kGlideRate;
  mainCamera_->SetWorldPosition(glm::mix(mainCamera_->WorldPosition(), position, share));
  mainCamera_->SetWorldRotation(Slerp(mainCamera_->WorldRotation(), rotation, share));
  return glm::distance(mainCamera_->WorldPosition(), position) < StopAtDistance &&
         AngleDegrees(mainCamera_->WorldRotation(), rotation) < kStopAtDegrees;
}

void UnlockPickingUnlessFlying() {
  const auto* camera = MoveCamera::Instance();
  if (!camera || !camera->IsMoving()) UnlockPicking();
}

}  // namespace lift
