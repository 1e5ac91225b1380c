/*
 * Looks the callback object up by name on every call and picks the message by delivery kind; an
 * empty name skips the search.
 */
#include "core/callback.h"

#include "core/states.h"
#include "engine/engine.h"

namespace lift {

bool SendSimCallback(const std::string& name, Delivery delivery) {
  const std::string objectName = States::Instance().GetStateValue(kCallbackKey);
  SceneObject* object = objectName.empty() ? nullptr : TheEngine().FindObject(objectName);
  if (!object) return false;
  object->SendMessage(delivery == Delivery::Once ? "SimCallbackHeld" : "SimCallback", name);
  return true;
}

}  // namespace lift
