#pragma once

#include <string>

#include "engine/instance.h"

namespace lift {

/// The bridge to a SCORM host. The program is no SCORM package, so it does nothing.
class ScormManager : public Component {
 public:
  static ScormManager* Instance() {
    return FindInstance<ScormManager>(Log::Info, "Could not find the scorm manager");
  }

  void InitializeScorm() {}
  void SetScormValue(const std::string& /*command*/, const std::string& /*value*/) {}
  std::string GetScormValue(const std::string& /*command*/) const { return ""; }
  void SetCourseScore(int /*scene*/, int /*score*/) {}
  int GetCourseScore(int /*scene*/) const { return -1; }
};

}  // namespace lift
