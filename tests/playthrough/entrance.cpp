#include "playthrough/entrance.h"

#include <QtCore/qnamespace.h>

#include <stdexcept>

#include "engine/text.h"

namespace lift::test {
namespace {

void ReadAndTap(Device& device, const std::string& path) {
  for (const std::string& fault : FindTextFaults()) Log::Error(fault);
  device.Tap(path);
}

}  // namespace

const CourseModule* FindModule(const CourseSetup& course, const std::string& name) {
  for (const CourseModule& module : course.modules) {
    if (module.id != course.IntroductionSceneId() && ToLower(module.name) == name) return &module;
  }
  return nullptr;
}

Route RouteOf(const CourseModule& module) {
  return LoadRoute(CourseSetup::Current().name, ToLower(module.name));
}

void Reach(Device& device, const std::string& scene) {
  if (device.RunUntilScene(scene, 20)) return;
  throw std::runtime_error(TheEngine().SceneName() + " does not lead to " + scene);
}

void LogIn(Device& device, const std::string& language, const std::string& user,
           const std::string& password) {
  Reach(device, "Language");
  device.Tap("Language_" + language);
  Reach(device, "PassCode");
  device.Type(user);
  device.PressKeys({Qt::Key_Tab});
  device.Type(password);
  ReadAndTap(device, "ContinueButton");
}

void OpenModule(Device& device, const CourseModule& module) {
  Reach(device, "MainMenu");
  ReadAndTap(device, module.name);
  LeaveCard(device, module);
}

void LeaveCard(Device& device, const CourseModule& module) {
  Reach(device, "StartModule");
  ReadAndTap(device, "ContinueButton");
  Reach(device, module.sceneName);
}

}  // namespace lift::test
