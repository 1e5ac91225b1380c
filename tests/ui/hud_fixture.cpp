/*
 * Starts the application without a first scene, then loads the wanted one and installs a new
 * Recorder in it, so each load begins with an empty list of names.
 */
#include "ui/hud_fixture.h"

#include "support/platform.h"

namespace lift::test {
namespace {

Application::Options OptionsWith(const std::string& assets) {
  auto options = Application::Options::Shipped();
  options.extraAssetRoots = {assets, FixturesFolder()};
  options.firstScene.clear();
  return options;
}

}  // namespace

// The options need the path of assets, which is therefore declared before device.
HudTest::HudTest() : device(OptionsWith(assets.Path())) { Load(); }

void HudTest::Load(const std::string& scene) {
  TheEngine().LoadScene(scene);
  device.Step();
  recorder_ = &Recorder::Install();
  device.log.errors.clear();  // The scene has no camera, and says so.
  device.Step();
}

Vec2 HudTest::PlaceOf(const std::string& path) const {
  return glm::round(TheEngine().Canvas().ScreenToLocal(CentreOf(device.Find(path))));
}

}  // namespace lift::test
