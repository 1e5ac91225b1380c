#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/states.h"
#include "engine/engine.h"

namespace lift::test {

/// Stands in for a scenario script and notes the names that it is sent.
class Recorder : public Component {
 public:
  /// Puts one on a new object "Simulation" and makes that the scene's callback object.
  static Recorder& Install() {
    States::Instance().PushState(kCallbackKey, "Simulation");
    return TheEngine().CreateObject("Simulation").AddComponent<Recorder>();
  }

  Recorder() {
    Receive("Clicked", &Recorder::Note);
    Receive("SimCallback", &Recorder::Note);
    Receive("SimCallbackHeld", &Recorder::NoteHeld);
  }

  /// In order; a name that must not be lost has "held " in front.
  std::vector<std::string> names;
  std::function<void(const std::string&)> onHeld = [](const std::string&) {};

 private:
  void Note(const std::string& name) { names.push_back(name); }
  void NoteHeld(const std::string& name) {
    names.push_back("held " + name);
    onHeld(name);
  }
};

}  // namespace lift::test
