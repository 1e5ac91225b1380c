#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"

// The two ways in which a script's static `Instance()` reaches the one component of its class.

namespace lift {

/// The scene's `T`; when there is none, logs `missing` through `log` and returns null.
template <class T>
T* FindInstance(void (*log)(std::string_view), std::string_view missing) {
  T* instance = TheEngine().FindComponent<T>();
  if (!instance) log(missing);
  return instance;
}

/// The scene's `T`; when there is none, a new one on a new object named `name`.
template <class T>
T& FindOrCreateInstance(const std::string& name) {
  if (T* instance = TheEngine().FindComponent<T>()) return *instance;
  return TheEngine().CreateObject(name).AddComponent<T>();
}

}  // namespace lift
