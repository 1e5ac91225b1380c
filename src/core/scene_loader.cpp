/*
 * Turns the trainee's position and scores into the next scene to load. StartScene loads at once,
 * while the other route stores a name that Update picks up later. The choosing methods only work
 * out an id and leave the loading to StartScene, or fall back on a request for the menu.
 */
#include "core/scene_loader.h"

#include <algorithm>
#include <utility>

#include "core/course_setup.h"
#include "core/global.h"
#include "engine/instance.h"

namespace lift {

SceneLoader& SceneLoader::Instance() { return FindOrCreateInstance<SceneLoader>("SceneLoader"); }

void SceneLoader::Awake() { Object().KeepAcrossScenes(); }

void SceneLoader::Update() {
  if (requested_.empty()) return;
  Log::Info("Changing Scene");
  // The exchange empties the request, so the next Update does not start the same load again.
  TheEngine().LoadSceneAsync(std::exchange(requested_, {}));
}

void SceneLoader::StartScene(int scene) {
  if (scene < 0) return;
  const CourseSetup& course = CourseSetup::Current();
  if (scene == course.EndSceneId()) {
    TheEngine().LoadScene("EndModule");
    return;
  }
  // Set before the load because the introduction files its score under this id.
  CurrentId = scene;
  const bool hasCard = scene != course.IntroductionSceneId();
  TheEngine().LoadScene(hasCard ? "StartModule" : course.IntroductionSceneName());
}

void SceneLoader::SwitchScene() {
  const CourseModule* module = CourseSetup::Current().FindModule(CurrentId);
  requested_ = module ? module->sceneName : "MainMenu";
}

void SceneLoader::NextScene() {
  const auto& modules = CourseSetup::Current().modules;
  const auto shown = std::ranges::find(modules, TheEngine().SceneName(), &CourseModule::sceneName);
  // A scene outside the module list leads to id 0.
  const int id = shown == modules.end() ? 0 : shown->id + 1;
  Log::Info("Changing to next scene: " + std::to_string(id));
  StartScene(id);
}

void SceneLoader::NextUnfinishedScene() {
  const auto& modules = CourseSetup::Current().modules;
  const auto open = std::ranges::find_if(modules, [](const CourseModule& module) {
    return Global::Instance().GetScore(module.id) <= kScoreFailed;
  });
  const int id = open == modules.end() ? 0 : open->id;
  Log::Info("Changing to next unfinished scene: " + std::to_string(id));
  StartScene(id);
}

void SceneLoader::SelectStartScene() {
  const CourseSetup& course = CourseSetup::Current();
  long long sum = 0;
  for (const CourseModule& module : course.modules) sum += Global::Instance().GetScore(module.id);
  // With three untouched modules the sum equals three times kNoScore, and a single better score
  // lifts it above that bound.
  if (sum <= kNoScore * course.CourseModules()) {
    StartScene(course.IntroductionSceneId());
  } else {
    MainMenu();
  }
}

}  // namespace lift
