/*
 * Turns touches into scenario callbacks. In each frame the new touches are cast as rays from the
 * main camera, and the name of a clickable object that is hit goes to `ActionOnClick`, which
 * forwards it only while `ActiveWindows` is ready for a click. Two switches hold this back
 * independently: the picking lock works on the colliders of the tagged objects, while `disable_`
 * skips the touches themselves.
 */
#include "scene/mouse_over_object.h"

#include "core/callback.h"
#include "core/states.h"
#include "engine/camera.h"
#include "engine/instance.h"
#include "engine/raycast.h"
#include "scene/active_windows.h"

namespace lift {

MouseOverObject* MouseOverObject::Instance() {
  return FindInstance<MouseOverObject>(Log::Error, kMissing);
}

void MouseOverObject::DisableMouseOver() {
  for (SceneObject* object : TheEngine().FindObjectsWithTag(kClickTag)) {
    if (object->renderer) object->renderer->enabled = false;
    // A tagged object on the hover layer is hidden like the rest, but its collider stays as it
    // was.
    if (object->collider && object->layer != kHoverLayer) object->collider->enabled = false;
  }
}

void MouseOverObject::EnableMouseOver() {
  Log::Info("Enabeling Mouse Over");
  for (SceneObject* object : TheEngine().FindObjectsWithTag(kClickTag)) {
    if (object->collider && object->layer != kHoverLayer) object->collider->enabled = true;
  }
}

void MouseOverObject::Update() {
  for (const Touch& touch : TheEngine().input.Touches()) {
    // Only the beginning of a touch counts, so a finger that is held or dragged picks at most
    // once.
    if (touch.phase != Touch::Phase::Began || touch.overInterface || disable_) continue;
    const SceneObject* camera = MainCamera();
    // Without a camera no ray can be built for the other touches either, so the whole frame is
    // given up.
    if (!camera) return;
    const auto hit = Raycast(ScreenPointToRay(*camera, touch.position), kReach);
    if (!hit || hit->object->layer != kClickLayer) continue;
    if (auto* action = ActionOnClick::Instance()) action->Action(hit->object->Name());
  }
}

void LockPicking() {
  if (auto* picking = MouseOverObject::Instance()) picking->DisableMouseOver();
}

void UnlockPicking() {
  if (auto* picking = MouseOverObject::Instance()) picking->EnableMouseOver();
}

ActionOnClick* ActionOnClick::Instance() {
  return FindInstance<ActionOnClick>(
      Log::Error,
      "ActionOnClick instance could not be found, make sure to add "
      "a patient to the scene, and add the ActionOnClick script to it");
}

void ActionOnClick::Action(const std::string& objectName) {
  const auto* windows = ActiveWindows::Instance();
  if (!windows || !windows->ReadyForClick()) return;
  if (!SendSimCallback(objectName, Delivery::Repeatable)) {
    Log::Error("No scene object named \"" + States::Instance().GetStateValue(kCallbackKey) +
               "\" could be found for the callback");
  }
}

}  // namespace lift
