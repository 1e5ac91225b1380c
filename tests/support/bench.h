#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/log_capture.h"
#include "support/stepper.h"

namespace lift::test {

/// An engine with no window and an empty scene, for trying scripts on their own. It reads the
/// assets in `roots` first, then the fixtures, then those common to all courses.
class Bench : public Stepper {
 public:
  explicit Bench(std::vector<std::string> roots = {});

  /// A new `Script` on a new object.
  template <class Script>
  Script& Place(const std::string& objectName, Values values = {}) {
    return engine.CreateObject(objectName).AddComponent<Script>(std::move(values));
  }

  LogCapture log;
  Engine engine;

 private:
  void RunFrame(float seconds) override { engine.Step(seconds); }
};

}  // namespace lift::test
