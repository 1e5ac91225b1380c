#pragma once

#include <string>

#include "support/device.h"
#include "support/scratch_folder.h"
#include "support/test_lms.h"

namespace lift::test {

/// The real screens at the language choice, before a test LMS that knows anna and ben. The scenes
/// of the 3D modules are empty.
class LmsSession {
 public:
  static constexpr char kPassword[] = "Open:Sesame 7";

  explicit LmsSession(const std::string& course = "kestor",
                      TestLms::Transport transport = TestLms::Transport::Plain);

  /// Fills in the login form, after choosing English if that choice is on show, and sends it.
  void SubmitLogin(const std::string& name, const std::string& password = kPassword);
  /// Gives the trainee these scores, logs in and waits for the menu.
  void OpenMenu(const std::string& name, const TestLms::Scores& scores = {{40, 3}});
  /// Opens the end screen and logs out there.
  void LogOut();

  ScratchFolder assets;
  TestLms lms;
  Device device;
};

}  // namespace lift::test
