#pragma once

#include <gmock/gmock.h>

#include "scene/active_windows.h"
#include "scene/mouse_over_object.h"
#include "scene/move_camera.h"
#include "scene/zoom_on_click.h"
#include "support/bench.h"
#include "support/recorder.h"

namespace lift::test {

/// What every module scene holds, with the help window open and a button before the camera.
class SceneTest : public testing::Test, public Bench {
 protected:
  SceneTest() {
    camera.camera.emplace();
    windows.AddActiveWindow("HelpWindow");
    Place<ActionOnClick>("Action");
    button.tag = MouseOverObject::kClickTag;
    button.layer = MouseOverObject::kClickLayer;
    Step();
  }

  /// An object with a one-metre box collider and a white material.
  SceneObject& Cube(const std::string& name, Vec3 position = {}, SceneObject* parent = nullptr) {
    SceneObject& object = engine.CreateObject(name, parent);
    const auto mesh = std::make_shared<Mesh>(Mesh{{}, {Vec3(-0.5), Vec3(0.5)}});
    object.local.position = position;
    object.collider = {Collider::Shape::Box, mesh};
    object.renderer = {mesh, {std::make_shared<Material>()}};
    return object;
  }
  bool IsLocked() const { return !button.collider->enabled; }
  /// The seconds until `condition` holds.
  double TimeUntil(const std::function<bool()>& condition) {
    const double start = engine.clock.Now();
    EXPECT_TRUE(RunUntil(condition));
    return engine.clock.Now() - start;
  }

  SceneObject& rig = engine.CreateObject("Rig");
  SceneObject& camera = engine.CreateObject("Main Camera", &rig);
  SceneObject& button = Cube("click_button", {0, 0, 5});
  ActiveWindows& windows = Place<ActiveWindows>("Canvas");
  MouseOverObject& picking = Place<MouseOverObject>("Picking");
  MoveCamera& flights = Place<MoveCamera>("Flights");
  ZoomOnClick& zooms = Place<ZoomOnClick>("Zooms");
  Recorder& scenario = Recorder::Install();
};

}  // namespace lift::test
