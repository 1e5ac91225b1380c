/*
 * Plays touches and mouse clicks into the language screen and compares the positions at which the
 * engine saw touches begin. A hook that runs after a frame gathers them in `began`, so a test acts
 * first and then checks the whole list in order.
 */
#include <gmock/gmock.h>

#include <QQuickView>
#include <QTest>

#include "support/device.h"

namespace lift {
namespace {

using testing::ElementsAre;
using testing::Field;

/// The language screen, and every touch that the engine sees begin on it.
class Pointer : public testing::Test, public test::Device {
 protected:
  void SetUp() override {
    Reach("Language");
    afterFrame = [this] {
      for (const Touch& touch : TheEngine().input.Touches()) {
        if (touch.phase == Touch::Phase::Began) began.push_back(touch);
      }
    };
  }
  static auto At(Vec2 position) { return Field(&Touch::position, position); }

  QWindow* window = &application.Window();
  std::vector<Touch> began;
};

TEST_F(Pointer, EachFingerCountsOnceAlthoughQtRepeatsItAsAMouseEvent) {
  TapAt(Vec2(5, 700));
  TapAt(std::vector{Vec2(5, 600), Vec2(9, 500)});
  Drag({Vec2(5, 400), Vec2(50, 400), Vec2(90, 400)});
  EXPECT_THAT(began, ElementsAre(At({5, 700}), At({5, 600}), At({9, 500}), At({5, 400})));
  // One more frame must leave no finger down.
  Step();
  EXPECT_THAT(TheEngine().input.Touches(), testing::IsEmpty());
}

TEST_F(Pointer, TheLeftMouseButtonIsOneFingerEvenWithinOneFrame) {
  QTest::mouseClick(window, Qt::RightButton, {}, {5, 700});
  QTest::mouseClick(window, Qt::LeftButton, {}, {5, 600});
  RunFor(0.1);
  QTest::mouseDClick(window, Qt::LeftButton, {}, {5, 500});
  RunFor(0.1);
  // The right click leaves no trace, and the double click counts as two touches at one place.
  EXPECT_THAT(began, ElementsAre(At({5, 600}), At({5, 500}), At({5, 500})));
}

TEST_F(Pointer, ATouchKnowsThatItBeganOverAControlAtAnyWindowSize) {
  Resize({844, 390});
  // Two units from the left and bottom edges of the new size, clear of the controls.
  TapAt(Vec2(2, 388));
  Tap("Language_de");
  EXPECT_THAT(began,
              ElementsAre(Field(&Touch::overInterface, false), Field(&Touch::overInterface, true)));
}

}  // namespace
}  // namespace lift
