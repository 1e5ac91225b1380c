#pragma once

#include "core/course_setup.h"
#include "core/screens/screen_script.h"

namespace lift {

/// The menu: one button for each module of the course, named after the module. With an LMS login a
/// module is open once it, or the one before it, is passed. Offline all are open.
class MainMenu : public ScreenScript {
 public:
  MainMenu();

  /// Counts the taps of the hidden unlock.
  void Clicked();
  /// Opens every module for this visit of the menu.
  void EnableDebug();

 private:
  void Start() override;
  void Update() override;
  void SetOpen(const CourseModule& module, bool open) const;

  int numberOfClicks_ = 0;
};

}  // namespace lift
