#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/states.h"
#include "engine/engine.h"
#include "scenarios/scenario.h"
#include "scene/active_windows.h"

// How far the module on show has got.
namespace lift::test {

inline Scenario& Script() { return *TheEngine().FindComponent<Scenario>(); }

inline const std::vector<States::Exercise>& Steps() { return States::Instance().Steps(); }
inline long StepsDone() { return std::ranges::count(Steps(), true, &States::Exercise::Value); }
inline bool IsDone(const std::string& step) { return States::Instance().GetExersiciseValue(step); }
/// The wrong-step message is open.
inline bool IsRefused() { return States::Instance().GetStateValueB(kShowingErrorMessage); }

/// The first step that is not done; the number of steps and "" when all are.
inline std::size_t DueRow() {
  return std::ranges::find(Steps(), false, &States::Exercise::Value) - Steps().begin();
}
inline std::string DueName() {
  return DueRow() < Steps().size() ? Steps()[DueRow()].Names.back() : "";
}

inline const std::vector<std::string>& OpenWindows() { return ActiveWindows::Instance()->Names(); }
inline bool IsOpen(const std::string& window) {
  return std::ranges::count(OpenWindows(), window) > 0;
}

}  // namespace lift::test
