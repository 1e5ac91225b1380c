/*
 * Receives the scene number of a pressed button and sorts it into the menu, a module of the
 * current course or a plain scene id.
 */
#include "ui/go_to_scene.h"

#include "core/course_setup.h"
#include "core/global.h"
#include "core/scene_loader.h"
#include "engine/instance.h"

namespace lift {

namespace {

constexpr int kFirstAlias = 1001;

}  // namespace

GoToScene* GoToScene::Instance() {
  return FindInstance<GoToScene>(Log::Info,
                                 "Could not find gotoscene window, please attach the script to "
                                 "object and make sure it is in the scene");
}

GoToScene::GoToScene() : ExpandableItem("GoToScene") {
  Receive("StartScene", &GoToScene::StartScene);
}

void GoToScene::StartScene(int scene) {
  if (scene <= 0) {
    TheEngine().LoadScene(Global::Instance().IsDemo ? TheEngine().SceneName() : "MainMenu");
    return;
  }
  const CourseSetup& course = CourseSetup::Current();
  const int index = scene - kFirstAlias;
  // With five modules, 1001 to 1005 give the indexes 0 to 4. 1006 is past the end and goes to the
  // loader as a scene id.
  const bool isAlias = index >= 0 && index < course.CourseModules();
  SceneLoader::Instance().StartScene(isAlias ? course.modules[index].id : scene);
}

}  // namespace lift
