#pragma once

#include <string>

#include "playthrough/entrance.h"
#include "playthrough/progress.h"
#include "playthrough/trainee.h"

namespace lift::test {

/// A module of a course, just opened, and a trainee to play it.
struct Lesson {
  /// `detours` replace steps of the module's route.
  Lesson(const std::string& course, const std::string& module, Route detours = {})
      : device(OptionsFor(course)), trainee(device, Enter(module, detours), {}) {}

  Device device;
  Trainee trainee;

 private:
  Route Enter(const std::string& name, Route& detours) {
    const CourseModule& module = *FindModule(CourseSetup::Current(), name);
    device.DrawOnlyScreenshots();
    LogIn(device, "us");
    OpenModule(device, module);
    detours.merge(RouteOf(module));
    return detours;
  }
};

inline float HeightOf(const std::string& object) {
  return TheEngine().FindObject(object)->WorldPosition().y;
}

}  // namespace lift::test
