#include "ui/go_to_scene.h"

#include "core/global.h"
#include "core/scene_loader.h"
#include "engine/instance.h"

namespace lift {

namespace {

constexpr int kFirstAlias = 1001;
constexpr int kLastAlias = 1005;
constexpr int kFirstAliasedId = 40;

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
  const bool isAlias = scene >= kFirstAlias && scene <= kLastAlias;
  SceneLoader::Instance().StartScene(isAlias ? scene - kFirstAlias + kFirstAliasedId : scene);
}

}  // namespace lift
