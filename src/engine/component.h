#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/routine.h"
#include "engine/values.h"

namespace lift {

class SceneObject;

/// The one optional argument of a message.
using MessageArgument = std::variant<std::monostate, bool, int, std::string>;

/// A script on a scene object, which owns it.
///
/// When a scene loads, all its components are made first. Then each gets `Awake`, then each gets
/// `Start`, both in the order of the scene description. A component added later gets `Awake` at
/// once and `Start` before its first `Update`.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object that carries this component; valid from `Awake` on.
  SceneObject& Object() const { return *object_; }

  /// Runs `routine` up to its first wait. It ends with this component at the latest.
  RoutineId StartRoutine(Routine routine);
  /// A routine that stops itself runs on to its next wait and is never resumed.
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  /// The values that the scene sets on this script.
  const Values& SceneValues() const { return values_; }

  virtual void Awake() {}
  virtual void Start() {}
  /// Called every frame while the object is active.
  virtual void Update() {}
  /// Called every frame after all `Update`s and timed routines; clips pose their objects here.
  virtual void LateUpdate() {}

  /// Lets `method`, which takes nothing or one bool, int or string, receive the message `name`.
  template <class Script, class... Argument>
  void Receive(const std::string& name, void (Script::*method)(Argument...)) {
    receivers_[name] = [this, method]([[maybe_unused]] const MessageArgument& argument) {
      if (!(std::holds_alternative<std::decay_t<Argument>>(argument) && ...)) return false;
      (static_cast<Script*>(this)->*method)(std::get<std::decay_t<Argument>>(argument)...);
      return true;
    };
  }

 private:
  friend class Engine;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  Values values_;
  bool awake_ = false;
  bool started_ = false;
  std::map<std::string, std::function<bool(const MessageArgument&)>> receivers_;
};

}  // namespace lift
