/*
 * Works the windows by keyboard alone, at two screen sizes. Each test opens windows through their
 * own interfaces, tabs to a button, presses keys and then checks what was sent, what is chosen or
 * where the focus lies. The focus carries over from one step to the next, so the order within a
 * test matters.
 */
#include <QtCore/qnamespace.h>
#include <QQuickItem>
#include <QQuickView>

#include "core/text_util.h"
#include "support/xml_files.h"
#include "ui/click_icon.h"
#include "ui/hud_fixture.h"
#include "ui/info_v.h"
#include "ui/knowledge_test.h"
#include "ui/message_window.h"
#include "ui/take_test_window.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Keys : public HudTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The base class has loaded the scene by now, so the resize reaches a finished interface.
  Keys() { device.Resize(GetParam()); }

  /// Tabs to the button and keeps a picture of its ring.
  void Focus(const std::string& path, bool backwards = false) {
    // A failure here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(device.TabTo(path, backwards));
    const Vec2 size = GetParam();
    // "InfoWindow/Button" at a width of 1280 gives "keys-Button-1280". Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole path is kept.
    device.SaveScreenshotIfAsked("keys-" + path.substr(path.rfind('/') + 1) + "-" +
                                 std::to_string(int(size.x)));
  }
};

TEST_P(Keys, TabAndShiftTabReachTheOpenWindowsAndSpaceOrReturnPressTheirButtons) {
  InfoV::Instance().AddText({"start"}, "Welcome", 0, "Begun");
  InfoV::Instance().UpdateComponents(true, "start");
  Focus("InfoWindow/Button");
  device.PressKeys({Qt::Key_Escape});
  EXPECT_TRUE(device.CanTap("InfoWindow/Button")) << "Escape is only for a window that closes";
  device.PressKeys({Qt::Key_Return});
  EXPECT_THAT(Sent(), ElementsAre("held Begun"));

  ClickIcon& popup = *ClickIcon::Instance();
  popup.AddClickHUD({"ladder"}, {"square", "wide", "square"}, {"Up", "Down", "Hook"}, 2);
  popup.UpdateClickIconHUD("ladder");
  Focus("ClickIcon/Selected3");
  // Goes backwards from the third picture, which the line before reached, and so tests Shift+Tab.
  Focus("ClickIcon/Selected2", true);
  device.PressKeys({Qt::Key_Space});
  // The list grows over the whole test, so the earlier name is still in front.
  EXPECT_THAT(Sent(), ElementsAre("held Begun", "Down"));

  KnowledgeTest::Instance()->AddQuestion({"s"}, "Which?", "A", "B", "C", "D", 4, "", 0);
  KnowledgeTest::Instance()->UpdateQuestions("s");
  // Looks the button up at each call, so it reports the state after the latest key press.
  const auto checked = [&](int answer) {
    return device.Find("KnowledgeTest/ToggleButton" + std::to_string(answer))
        .Item()
        ->property("checked")
        .toBool();
  };
  Focus("KnowledgeTest/ToggleButton2");
  device.PressKeys({Qt::Key_Space});
  Focus("KnowledgeTest/ToggleButton4");
  device.PressKeys({Qt::Key_Return});
  // The second Return meets an answer that is already chosen. A plain toggle would clear it, and
  // picking 4 must also have cleared 2.
  device.PressKeys({Qt::Key_Return});
  EXPECT_FALSE(checked(2));
  EXPECT_TRUE(checked(4)) << "Return, as a tap, leaves a chosen answer chosen";
  KnowledgeTest::Instance()->Hide();

  TakeTestWindow::Instance()->Show();
  Focus("TakeTestWindow/TestButton");
  Focus("TakeTestWindow/RedoButton", true);
  TakeTestWindow::Instance()->Hide();
  EXPECT_THROW((void)device.TabTo("TakeTestWindow/RedoButton"), std::runtime_error)
      << "a closed window keeps none of the focus";
}

TEST_P(Keys, EscapeClosesTheMessageWhereverTheFocusIs) {
  Focus("ExpandCollapse");
  MessageWindow::Instance()->ShowText();
  // The message isn't ready for a tap at once, so frames have to run first.
  ASSERT_TRUE(device.RunUntil([&] { return device.CanTap("MessageWindow/Button"); }));
  Focus("MessageWindow/Button");
  // Takes the focus out of the message again, so that Escape is pressed while another button has
  // it.
  Focus("GoToScene");
  device.PressKeys({Qt::Key_Escape});
  EXPECT_TRUE(device.RunUntil([&] { return !device.IsShown("MessageWindow"); }));
  EXPECT_THAT(device.log.errors, IsEmpty());
}

TEST_P(Keys, TheTestKeepsTheFocusToItself) {
  std::string question = "<text>Which?</text><correct>1</correct>";
  // Each tag includes its closing bracket and so serves both ends: "answer1>" becomes
  // <answer1>A</answer1>.
  for (const std::string tag : {"answer1>", "answer2>", "answer3>", "answer4>"}) {
    question += "<" + tag + "A</" + tag;
  }
  // The pool holds the same question twice. It must be on disk under the name for the run's
  // language before the test is started.
  WriteQuestions(assets, InRunLanguage("pool"), std::vector(2, question));
  TestWindow::Instance()->StartTest("pool");
  Focus("TestWindow/ToggleButton3");
  device.PressKeys({Qt::Key_Space});
  Focus("TestWindow/NextButton");
  // Climbs from the focused item to the root. With no focus at all the loop doesn't run, and the
  // answer is false.
  const auto inTest = [&] {
    for (const QQuickItem* item = device.application.Window().activeFocusItem(); item;
         item = item->parentItem()) {
      if (item->objectName() == "TestWindow") return true;
    }
    return false;
  };
  // Enough presses to go past the last button, where the focus must come round within the window.
  for (int tab = 0; tab < 8; ++tab) {
    device.PressKeys({Qt::Key_Tab});
    ASSERT_TRUE(inTest()) << "Tab leaves the test after " << tab << " presses";
  }
}

// The width alone names each variant, and names must be unique, so another size needs a width of
// its own.
INSTANTIATE_TEST_SUITE_P(, Keys, testing::Values(Vec2(1280, 720), Vec2(844, 390)),
                         [](const auto& size) { return std::to_string(int(size.param.x)); });

}  // namespace
}  // namespace lift::test
