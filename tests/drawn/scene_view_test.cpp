/*
 * Draws a small model in a real window and compares the pixels with what the engine and the
 * picking report. The fixture writes the model and its scenes into a scratch folder, starts the
 * program there and reads colours from grabbed pictures, while Drawn() tells what the last frame
 * drew and whether it had changed. One half of the tests checks that the picture is right, the
 * other that no needless drawing takes place.
 */
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <functional>

#include "engine/animation.h"
#include "engine/camera.h"
#include "scene/active_windows.h"
#include "scene/highlight.h"
#include "support/device.h"
#include "support/recorder.h"
#include "support/scratch_folder.h"
#include "support/small_model.h"

namespace lift::test {
namespace {

// The model is named without folder or ending. SmallScene writes it as scenes/small.glb beside
// this scene.
constexpr char kScene[] = R"({
  "model": "small",
  "objects": {
    "Picking": {"ActiveWindows": {}, "MouseOverObject": {}, "ActionOnClick": {}, "Highlight": {}}
  }
})";

// Where the tile is before and after its clip, in a window of 640 by 480.
constexpr Vec2 kStart{210, 225};
constexpr Vec2 kEnd{430, 130};

class SceneViewTest : public testing::Test {
 protected:
  void SetUp() override {
    device.Reach("small");
    device.Step();
  }
  // Errors fail a test whatever they say, but warnings only if they name a qrc: file, as those
  // from the program's QML do.
  void TearDown() override {
    EXPECT_THAT(device.log.errors, testing::IsEmpty());
    EXPECT_THAT(device.log.warnings, testing::Not(testing::Contains(testing::HasSubstr("qrc:"))));
  }

  // Runs while device is being constructed, so it may use nothing but folder.
  Application::Options SmallScene() const {
    folder.Write("scenes/small.glb", SmallModel());
    folder.Write("scenes/small.json", kScene);
    folder.Write("scenes/empty.json", "{}");
    return {.extraAssetRoots = {folder.Path()}, .windowSize = {640, 480}, .firstScene = "small"};
  }

  /// Which of red, green and blue are strong in the drawn pixel, such as "rg" for yellow.
  std::string Hue(Vec2 point) {
    const QColor color = Pixel(point);
    // A channel counts as strong above 100 of 255, which leaves room for shading and blending.
    return std::string(color.red() > 100 ? "r" : "") + (color.green() > 100 ? "g" : "") +
           (color.blue() > 100 ? "b" : "");
  }
  QColor Pixel(Vec2 point) {
    // The step carries changes made by the test, including a requested scene, into the picture
    // before it is grabbed.
    device.Step();
    return Window().grabWindow().pixelColor(int(point.x), int(point.y));
  }
  QQuickView& Window() const { return device.application.Window(); }
  static SceneObject& Named(const std::string& name) { return *TheEngine().FindObject(name); }

  // Must come before device, whose initialiser writes files into it.
  ScratchFolder folder;
  Device device{SmallScene()};
};

TEST_F(SceneViewTest, AnObjectIsDrawnAndPickedWhereItsClipPutsIt) {
  auto& scenario = Recorder::Install();
  ActiveWindows::Instance()->AddActiveWindow("HelpWindow");
  EXPECT_EQ(Hue(kStart), "r");
  EXPECT_EQ(Hue(kEnd), "g");
  EXPECT_EQ(Hue({320, 400}), "b");

  Animation& rail = *Named("Rail").GetComponent<Animation>();
  rail.Play(*rail.Find("slide"));
  // Long enough for the clip to end, so the tile rests at its new place and the ground shows at
  // the old one.
  device.RunFor(1.1);
  EXPECT_EQ(Hue(kStart), "g");
  EXPECT_EQ(Hue(kEnd), "r");

  // A tap where the tile used to be must reach nothing, which shows that picking follows the clip
  // as the picture does.
  device.TapAt(kStart);
  EXPECT_THAT(scenario.names, testing::IsEmpty());
  device.TapAt(kEnd);
  EXPECT_THAT(scenario.names, testing::ElementsAre("Tile"));
}

TEST_F(SceneViewTest, ThePictureAgreesWithPickingForATurnedCameraInAnyWindow) {
  // Turning about a slanted axis tilts the view in all directions, so a mistake in one axis cannot
  // hide.
  MainCamera()->local = {{-2, 1, 0}, glm::angleAxis(0.3f, glm::normalize(Vec3(1, 1, 0.5)))};
  for (const Vec2 size : {Vec2(900, 400), Vec2(480, 700)}) {
    device.Resize(size);
    // The two world points lie a tenth of a unit apart, on either side of the tile's edge. The
    // drawn edge must fall between the pixels that WorldToScreen gives for them, in a wide window
    // and in a tall one.
    const auto hueAt = [&](float x) { return Hue(*WorldToScreen(*MainCamera(), {x, 0.4, 4})); };
    EXPECT_EQ(hueAt(-0.55f), "r");
    EXPECT_NE(hueAt(-0.45f), "r");
  }
}

TEST_F(SceneViewTest, ShellsPulseAndFadesShowWhatIsBehind) {
  Highlight::Instance()->AddHighlight({"hint"}, {"hover_tile"}, 1);
  Highlight::Instance()->UpdateHighlight("hint");
  // At its height the shell tints the tile's face with cyan, and the tile's red still shows.
  device.RunFor(0.6);
  // Taken from the same pixel as plain below, so the difference in blue comes from the shell
  // alone.
  const QColor lit = Pixel(kStart);
  device.RunFor(0.6);
  EXPECT_EQ(Hue(kStart), "r");
  const QColor plain = Pixel(kStart);
  EXPECT_GT(lit.blue(), plain.blue() + 40);
  EXPECT_GT(lit.red(), 100);
  EXPECT_EQ(device.application.Drawn().meshes, 2);

  // Half transparent yellow over the green ground. The red in the result can come only from the
  // tile.
  Named("Tile").renderer->SetColor({1, 1, 0, 0.5});
  EXPECT_EQ(Hue(kStart), "rg");
}

TEST_F(SceneViewTest, OnlyAChangeCausesARepaint) {
  // The signal comes from the render thread; `receiver` brings it to this one.
  const QObject receiver;
  bool painted = false;
  QObject::connect(&Window(), &QQuickWindow::frameSwapped, &receiver, [&] { painted = true; });
  // Steps the engine once and then waits for the window to swap a frame. It returns as soon as one
  // arrives, so the time is an upper limit.
  const auto repaintsWithin = [&](int milliseconds) {
    painted = false;
    device.Step();
    return QTest::qWaitFor([&] { return painted; }, milliseconds);
  };
  EXPECT_EQ(Hue(kStart), "r");
  // Frames from the start may still be on their way, so this waits for a step that is followed by
  // 300 quiet milliseconds.
  EXPECT_TRUE(device.RunUntil([&] { return !repaintsWithin(300); }, 0.2));
  Named("Tile").local.position.x = 0;
  EXPECT_TRUE(repaintsWithin(5000));
}

TEST_F(SceneViewTest, APulseAloneIsDrawnAtMostTwentyTimesASecondAndAClipOrAFlightEveryFrame) {
  const auto framesChanged = [&](
                                 int frames, const std::function<void()>& eachFrame = [] {}) {
    int changed = 0;
    for (int frame = 0; frame < frames; ++frame) {
      eachFrame();
      device.Step();
      // Counts the engine's frames whose drawing changed, not the window's repaints.
      changed += device.application.Drawn().changed ? 1 : 0;
    }
    return changed;
  };
  EXPECT_EQ(framesChanged(10), 0);
  Highlight::Instance()->AddHighlight({"hint"}, {"hover_tile"}, 10);
  // A slow computer steps the engine less often.
  for (const int framesPerSecond : {60, 24}) {
    SCOPED_TRACE(framesPerSecond);
    device.frameTime = 1.0f / static_cast<float>(framesPerSecond);
    Highlight::Instance()->UpdateHighlight("hint");
    // The shell appears soon after the pulse begins; from then on its wave stays above zero.
    device.RunFor(0.1);
    EXPECT_THAT(framesChanged(framesPerSecond), testing::AllOf(testing::Ge(15), testing::Le(20)));
  }

  device.frameTime = 1.0f / 60;
  Animation& rail = *Named("Rail").GetComponent<Animation>();
  rail.Play(*rail.Find("slide"));
  EXPECT_EQ(framesChanged(30), 30);
  // Lets the clip end, so that it cannot account for the changes that the moving camera must
  // cause.
  device.RunFor(1);
  EXPECT_EQ(framesChanged(30, [] { MainCamera()->local.position.y += 0.001f; }), 30);
}

TEST_F(SceneViewTest, MovesThatRoundingAloneMakesAreNotDrawnButSmallStepsAddUp) {
  const auto framesChanged = [&](float step) {
    int changed = 0;
    for (int frame = 0; frame < 30; ++frame) {
      // As when a cross-fade blends a held pose with itself.
      Named("Tile").local.position.x += step;
      device.Step();
      changed += device.application.Drawn().changed ? 1 : 0;
    }
    return changed;
  };
  // The first frames of the scene may still change the drawing and must not be counted.
  device.RunFor(0.1);
  EXPECT_EQ(framesChanged(0), 0);
  // Thirty of these steps add up to 0.000006, still too little to be drawn.
  EXPECT_EQ(framesChanged(2e-7f), 0);
  // Three hundredths of a millimetre in all.
  EXPECT_THAT(framesChanged(1e-6f), testing::AllOf(testing::Ge(1), testing::Le(3)));
  // A hundred times the step before, and large enough to be drawn in each frame. The step before
  // shows that a pose is compared with the one last drawn: against the previous frame alone,
  // thirty equal steps would give 0 or 30 changes, not one to three.
  EXPECT_EQ(framesChanged(1e-4f), 30);
}

TEST_F(SceneViewTest, TheViewGoesWithItsScene) {
  // Fetched once and used after the scene has changed, since the stage belongs to the window and
  // not to the scene.
  const QQuickItem& stage = *ui::Element(Window().rootObject()).Get("Stage").Item();
  EXPECT_EQ(Hue(kStart), "r");
  TheEngine().LoadScene("empty");
  // Hue steps the engine, which carries out the load, so the check for an empty stage has to come
  // after it.
  EXPECT_NE(Hue(kStart), "r");
  EXPECT_TRUE(stage.childItems().isEmpty());
  TheEngine().LoadScene("small");
  EXPECT_EQ(Hue(kStart), "r");
}

}  // namespace
}  // namespace lift::test
