/*
 * Starts the application against a test LMS and takes it through login, menu and logout by way of
 * Device. SessionOptions prepares the assets and the address before the device starts, and the
 * other methods wait for each scene before they act on it.
 */
#include "support/lms_session.h"

namespace lift::test {
namespace {

Application::Options SessionOptions(const std::string& course, const ScratchFolder& assets,
                                    const TestLms& lms) {
  auto options = OptionsFor(course);
  options.settings.lmsApiUrl = lms.Url();
  options.extraAssetRoots = {assets.Path()};
  for (const CourseModule& module : options.course->modules) {
    // An extra asset root holds an empty scene for each module but the introduction, so that
    // opening one loads no 3D content.
    if (module.name != "Introduction") assets.Write("scenes/" + module.sceneName + ".json", "{}");
  }
  return options;
}

}  // namespace

// The members are declared in the order assets, lms, device: the first two must exist when
// SessionOptions uses them, and they outlive the device.
LmsSession::LmsSession(const std::string& course, TestLms::Transport transport)
    : lms(transport), device(SessionOptions(course, assets, lms)) {
  lms.AddTrainee("anna", kPassword);
  lms.AddTrainee("ben", kPassword);
  device.Reach("Language");
}

void LmsSession::SubmitLogin(const std::string& name, const std::string& password) {
  if (TheEngine().SceneName() == "Language") device.Press("Language_us");
  device.Reach("PassCode");
  device.Type(name);
  if (device.usesKeys) {
    (void)device.TabTo("passcode");
  } else {
    device.Tap("passcode");
  }
  device.Type(password);
  device.Press("ContinueButton");
}

void LmsSession::OpenMenu(const std::string& name, const TestLms::Scores& scores) {
  lms.AddTrainee(name, kPassword, scores);
  SubmitLogin(name);
  device.Reach("MainMenu");
}

void LmsSession::LogOut() {
  // Jumps straight to the end screen, so no module has to be played.
  TheEngine().LoadScene("EndModule");
  device.Press("logOutButton");
  device.Reach("Language");
}

}  // namespace lift::test
