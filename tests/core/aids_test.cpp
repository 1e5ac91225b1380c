/*
 * Tests the frame rate display on a bench and the debug panel on a device whose scene and QML come
 * from a scratch folder. The panel gets its choice as a message, and a component defined here
 * records the step that it sends on.
 */
#include <gmock/gmock.h>

#include "core/aids/fps_display.h"
#include "support/bench.h"
#include "support/device.h"
#include "support/scratch_folder.h"

namespace lift::test {
namespace {

TEST(FPSDisplay, SettlesOnTheFrameRate) {
  Bench bench;
  bench.Place<FPSDisplay>("Display");
  bench.RunFor(3);
  // 1000 ms / 60 = 16.67 ms, shown with one decimal.
  EXPECT_EQ(bench.engine.overlay.label, "16.7 ms (60 fps)");
  EXPECT_EQ(bench.engine.overlay.labelHeight, 14);
}

struct Simulation : Component {
  Simulation() { Receive("DebugStep", &Simulation::DebugStep); }
  void DebugStep(int step) { steps.push_back(step); }
  std::vector<int> steps;
};

TEST(DebugPanel, StaysOffScreenAndSendsTheChosenStep) {
  const ScratchFolder folder;
  const std::string panel = folder.Write("Panel.qml", R"(import QtQuick
      import "qrc:/qml/theme"
      Item { objectName: "Panel"
        Placed { objectName: "DebugWindow"
          Caption { objectName: "version" }
          Item { objectName: "StepDropDown"; property int currentIndex: 4 } } })");
  folder.Write("scenes/Begin.json", R"({"interface": "file://)" + panel + R"(",
      "objects": {"Panel": {"DebugPanel": {"Simulation": "Lift"}}}})");
  Application::Options options;
  options.extraAssetRoots = {folder.Path()};
  Device device(options);
  device.Step();
  EXPECT_EQ(device.TextOf("version"), "version 2.336 us");
  EXPECT_FALSE(device.IsShown("DebugWindow"));

  // The scene names "Lift" as the target, yet the object is made only after loading, so the panel
  // has to find it later than that.
  const auto& simulation = TheEngine().CreateObject("Lift").AddComponent<Simulation>();
  for (const int number : {3, -1})
    TheEngine().FindObject("Panel")->SendMessage("SelectedNumber", number);
  // With the drop-down at index 4, the choice 3 arrives as step 5, while -1 arrives unchanged.
  EXPECT_THAT(simulation.steps, testing::ElementsAre(5, -1));
}

}  // namespace
}  // namespace lift::test
