// The components that no module uses yet.

#include <QQuickItem>

#include "support/platform.h"
#include "ui/fade.h"
#include "ui/hud_fixture.h"
#include "ui/ladder_select.h"
#include "ui/multi_window.h"

namespace lift::test {
namespace {

// The base class has already loaded its default scene by the time this constructor runs; the scene
// written here then replaces it.
class Dormant : public HudTest {
 protected:
  Dormant() {
    device.Resize({960, 540});  // One pixel is one canvas unit.
    assets.Write("scenes/panels.json", R"({"interface": "file://)" + FixturesFolder() +
                                           R"(/interfaces/Panels.qml", "objects": {
        "TitleBar": {"DragPanel": {}},
        "Grip": {"ResizePanel": {"minSize": [100, 80], "maxSize": [260, 300]}},
        "Fade": {"Fade": {}},
        "LadderSelect": {"ActiveWindows": {}, "LadderSelect": {"SimulationObject": "Simulation"}},
        "MultiWindow": {"MultiWindow": {"EnableScroll": true, "CenterText": true}}}})");
    Load("panels");
  }
};

TEST_F(Dormant, ADraggedPanelFollowsTheFingerUpToTheEdge) {
  device.Drag({{400, 240}, {450, 200}});
  // The finger goes 50 to the right and 40 up. Screen y grows downwards and canvas y upwards,
  // hence the positive 40.
  EXPECT_EQ(PlaceOf("Panel"), Vec2(50, 40));
  device.Drag({{450, 200}, {450, -100}});
  // Of the 300 pixels upwards only the 200 to the screen's edge count: 40 + 200 = 240.
  EXPECT_EQ(PlaceOf("Panel"), Vec2(50, 240));
}

TEST_F(Dormant, AResizedPanelStopsAtItsBoundsOnEachAxis) {
  device.Drag({{560, 300}, {600, 310}, {700, 330}});
  // The 140 pixels to the right end at the largest width, 260, while 30 pixels down give a height
  // of 130, well within 80 to 300.
  EXPECT_EQ(device.Find<ui::Rectangle>("Panel").Size(), Vec2(260, 130));
}

TEST_F(Dormant, TheFadeCoversTheScreenAndThenLeavesIt) {
  Fade::Instance()->FadeIn(2);
  device.RunFor(1);
  // Halfway through a fade of two seconds; the tolerance allows for a frame more or less.
  EXPECT_NEAR(device.Find("Fade").Alpha(), 0.5, 0.02);
  EXPECT_EQ(device.Find<ui::Rectangle>("Fade").Size(), Vec2(960, 540));
  Fade::Instance()->FadeOut(1);
  // A little longer than the fade, so that its end has surely been handled.
  device.RunFor(1.1);
  EXPECT_EQ(device.Find("Fade").Alpha(), 0);
  // Moved by its full height of 540, so it no longer lies over the canvas.
  EXPECT_EQ(PlaceOf("Fade"), Vec2(0, -540));
}

TEST_F(Dormant, TheLadderChoiceStaysOpenUntilTheRightPick) {
  LadderSelect& window = *LadderSelect::Instance();
  window.ShowLadderSelect("wide", "lost", "square", "second");
  EXPECT_FALSE(window.IsVisible);
  window.ShowLadderSelect("wide", "square", "wide", "second");
  EXPECT_EQ(device.Find<ui::Image>("Selected2").Sprite(), "square");
  // The wrong pick must neither close the window nor be sent, which is why only "second" is
  // expected at the end.
  window.Clicked("first");
  EXPECT_TRUE(window.IsVisible);
  window.Clicked("second");
  EXPECT_FALSE(window.IsVisible);
  EXPECT_THAT(Sent(), testing::ElementsAre("second"));
}

TEST_F(Dormant, ACentredTextNeverScrolls) {
  MultiWindow::SetText("Words");
  EXPECT_EQ(device.TextOf("MultiWindow/Text"), "Words");
  // Centring has to win, as the scene turns on both EnableScroll and CenterText.
  EXPECT_FALSE(device.Find("ScrollView").Item()->property("scrollsVertically").toBool());
}

}  // namespace
}  // namespace lift::test
