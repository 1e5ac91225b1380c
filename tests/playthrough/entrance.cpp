/*
 * Takes the trainee through the screens before a module, by waiting for each scene and then
 * pressing what leads on. OpenModule ends with LeaveCard, which also serves alone when the card is
 * already on its way.
 */
#include "playthrough/entrance.h"

#include <QtCore/qnamespace.h>

#include "engine/text.h"

namespace lift::test {
namespace {

// Text faults are only logged, so the way goes on; they are looked for before the press, while the
// screen is still up.
void ReadAndPress(Device& device, const std::string& path) {
  for (const std::string& fault : FindTextFaults()) Log::Error(fault);
  device.Press(path);
}

}  // namespace

const CourseModule* FindModule(const CourseSetup& course, const std::string& name) {
  for (const CourseModule& module : course.modules) {
    // Only the module's own name is lowered, so a name passed with capitals finds nothing.
    if (module.id != course.IntroductionSceneId() && ToLower(module.name) == name) return &module;
  }
  return nullptr;
}

Route RouteOf(const CourseModule& module) {
  return LoadRoute(CourseSetup::Current().name, ToLower(module.name));
}

void LogIn(Device& device, const std::string& language, const std::string& user,
           const std::string& password) {
  device.Reach("Language");
  device.Press("Language_" + language);
  device.Reach("PassCode");
  device.Type(user);
  // Tab moves on from the user's field, so that the password is typed into the next one.
  device.PressKeys({Qt::Key_Tab});
  device.Type(password);
  ReadAndPress(device, "ContinueButton");
}

void OpenModule(Device& device, const CourseModule& module) {
  device.Reach("MainMenu");
  ReadAndPress(device, module.name);
  LeaveCard(device, module);
}

void LeaveCard(Device& device, const CourseModule& module) {
  device.Reach("StartModule");
  ReadAndPress(device, "ContinueButton");
  device.Reach(module.sceneName);
}

}  // namespace lift::test
