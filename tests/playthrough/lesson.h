#pragma once

#include <string>

#include "core/callback.h"
#include "core/states.h"
#include "playthrough/entrance.h"
#include "playthrough/trainee.h"
#include "scenarios/scenario.h"

namespace lift::test {

/// A module of a course, just opened, and a trainee to play it.
struct Lesson {
  /// `detours` replace steps of the module's route.
  Lesson(const std::string& course, const std::string& module, Route detours = {})
      : device(OptionsFor(course)), trainee(device, Enter(course, module, detours), {}) {}

  Device device;
  Trainee trainee;

 private:
  static Application::Options OptionsFor(const std::string& course) {
    auto options = Application::Options::Shipped();
    options.course = CourseSetup::Find(course);
    return options;
  }

  Route Enter(const std::string& course, const std::string& name, Route& detours) {
    const CourseModule& module = *FindModule(*CourseSetup::Find(course), name);
    device.DrawOnlyScreenshots();
    LogIn(device, "us");
    OpenModule(device, module);
    detours.merge(RouteOf(module));
    return detours;
  }
};

inline bool IsDone(const std::string& step) { return States::Instance().GetExersiciseValue(step); }
inline bool IsRefused() { return States::Instance().GetStateValueB(kShowingErrorMessage); }
inline Scenario& Script() { return *TheEngine().FindComponent<Scenario>(); }

inline float HeightOf(const std::string& object) {
  return TheEngine().FindObject(object)->WorldPosition().y;
}

}  // namespace lift::test
