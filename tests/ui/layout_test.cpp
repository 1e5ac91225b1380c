// Every window, filled with texts of the greatest length that authors are allowed.

#include <tuple>

#include "core/global.h"
#include "core/text_util.h"
#include "support/xml_files.h"
#include "ui/click_icon.h"
#include "ui/components_window.h"
#include "ui/help_image.h"
#include "ui/help_window.h"
#include "ui/hud_fixture.h"
#include "ui/info_window.h"
#include "ui/knowledge_test.h"
#include "ui/message_window.h"
#include "ui/revision_box.h"
#include "ui/take_test_window.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

using testing::IsEmpty;

// One case pairs a language with a screen width. The constructor sets both before Load, so the HUD
// is built for them. The test then walks through the windows, with Prose supplying the texts and
// Inspect doing the checks.
class Layout : public HudTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  Layout() {
    const int width = std::get<1>(GetParam());
    device.Resize({width, width == 844 ? 390 : width == 1024 ? 768 : 720});
    Global::Instance().Language = language;
    Load();
    device.Find<ui::Label>("completedSteps").SetText(CountText(12, 28));
  }

  /// About as long as the translation of `length` English characters.
  std::string Prose(std::size_t length) const {
    const bool chinese = language == "ch";
    const std::string sample = chinese            ? "使用前请检查安全钢丝绳，"
                               : language == "de" ? "Das Sicherheitsseil vor jeder Fahrt prüfen. "
                                                  : "Check the safety wire before every ride. ";
    // Chinese characters take three bytes each in UTF-8, so the length is rounded down to a
    // multiple of three: 200 gives 198 bytes, or 66 characters. The other translations get 1.3
    // times the English length, so 200 becomes 260. Spanish and Portuguese use the English sample
    // at that length.
    const std::size_t bytes = language == "us" ? length : chinese ? length / 3 * 3 : length * 1.3;
    std::string text;
    while (text.size() < bytes) text += sample;
    // The cut falls on the last space at or before the limit, which keeps words and the two-byte
    // "ü" whole. In English, 70 cuts at position 69, after "before". Chinese has no spaces and is
    // cut at the byte count itself.
    return text.substr(0, chinese ? bytes : text.rfind(' ', bytes));
  }

  // The comparisons are strict, so rectangles that merely share an edge do not overlap.
  bool Overlap(const std::string& one, const std::string& other) const {
    const auto a = device.Find<ui::Rectangle>(one).ScreenCorners();
    const auto b = device.Find<ui::Rectangle>(other).ScreenCorners();
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  // Time runs on first, so that the window has settled. A failed expectation does not end the
  // walk, so later windows are still inspected.
  void Inspect(const std::string& window, const std::vector<std::string>& controls = {}) {
    SCOPED_TRACE(window);
    device.RunFor(0.6);
    device.SaveScreenshotIfAsked(language + std::to_string(std::get<1>(GetParam())) + "-" +
                                 std::to_string(++shots));
    EXPECT_TRUE(device.IsShown(window));
    EXPECT_THAT(FindTextFaults(), IsEmpty());
    for (const std::string& control : controls) {
      const Vec2 size = device.Find<ui::Rectangle>(window + "/" + control).Size();
      EXPECT_GE(std::min(size.x, size.y), 61) << control;
    }
    for (const char* corner : {"GoToScene", "HintButton", "ExpandCollapse", "StepBar"}) {
      // A corner button that is not shown is skipped, whatever covers its place.
      EXPECT_FALSE(device.IsShown(corner) && Overlap(window, corner)) << corner;
    }
  }

  const std::string language = std::get<0>(GetParam());
  // Incremented before use, so the eleven screenshots of a walk are numbered 11 to 21 and sort in
  // order.
  int shots = 10;
};

TEST_P(Layout, EveryWindowFitsAndLeavesTheCornerButtonsFree) {
  HelpWindow::Instance()->SetText(Prose(200));
  HelpImage::Instance()->AddImage({"s"}, "wide", 0, 9, {150, 0});
  HelpImage::Instance()->UpdateDisplayImage("s");
  Inspect("HelpWindow");
  HelpImage::Instance()->Hide();

  MessageWindow::Instance()->ShowText();
  Inspect("MessageWindow", {"Button"});
  device.Tap("MessageWindow/Button");

  ClickIcon::Instance()->AddClickHUD({"s"}, {"square", "square", "square"}, {"a", "b", "c"}, 1);
  ClickIcon::Instance()->Help = ClickIcon::Instance()->HighLightEnabled = true;
  ClickIcon::Instance()->UpdateClickIconHUD("s");
  device.Tap("HintButton");
  Inspect("ClickIcon", {"Selected1"});
  device.Tap("ClickIcon/Selected1");
  HelpWindow::Instance()->Hide();

  InfoWindow::Instance()->SetText(Prose(330));
  Inspect("InfoWindow", {"Button"});
  device.Tap("InfoWindow/Button");

  ComponentsWindow::Instance()->SetText(Prose(250), false);
  Inspect("ComponentsWindow", {"NextButton"});
  device.Tap("ComponentsWindow/NextButton");

  const std::string answer = Prose(70);
  KnowledgeTest::Instance()->AddQuestion({"s"}, Prose(120), answer, answer, answer, answer, 4, "",
                                         0);
  KnowledgeTest::Instance()->UpdateQuestions("s");
  device.Tap("KnowledgeTest/ToggleButton2");
  device.Tap("KnowledgeTest/NextButton");
  // Answer 2 is wrong, as 4 is the correct one. After 4 s both the wrong and the right mark are
  // part of the layout.
  device.RunFor(4);
  Inspect("KnowledgeTest", {"ToggleButton1", "NextButton"});
  device.Tap("KnowledgeTest/NextButton");

  const std::string page = Prose(40) + "\n" + Prose(220);
  // Page 2 has a neighbour on both sides, so both paging buttons are measured there. Page 3 has no
  // text or picture, just a video name, and is opened for its retry button.
  RevisionBox::Instance().AddRevision("s", {page, page, ""}, {"wide", "wide"}, {"", "", "lost"}, 0,
                                      "");
  RevisionBox::Instance().UpdateRevision(true, "s");
  device.Tap("RightButton");
  Inspect("RevisionBox", {"LeftButton", "RightButton"});
  device.Tap("RightButton");
  Inspect("RevisionBox", {"RetryButton"});
  RevisionBox::Instance().Hide();

  TakeTestWindow::Instance()->Show();
  Inspect("TakeTestWindow", {"TestButton", "RedoButton"});
  TakeTestWindow::Instance()->Hide();

  for (const char* corner : {"GoToScene", "HintButton", "ExpandCollapse", "StepBar"}) {
    // With the corner buttons hidden, Inspect lets the test window cover their places.
    TheEngine().FindObject(corner)->GetComponent<ExpandableItem>()->Hide();
  }
  std::string question = "<text>" + Prose(120) + "</text><correct>1</correct>";
  for (const std::string tag : {"answer1>", "answer2>", "answer3>", "answer4>"}) {
    question += "<" + tag + answer + "</" + tag;
  }
  WriteQuestions(assets, InRunLanguage("pool"), std::vector(10, question));
  TestWindow::Instance()->StartTest("pool");
  for (int i = 0; i < 10; ++i) {
    device.Tap("TestWindow/ToggleButton4");
    if (i == 9) Inspect("TestWindow", {"ToggleButton4", "NextButton"});
    device.Tap("TestWindow/NextButton");
  }
  // Answer 4 was given ten times while 1 is correct, so the result has all ten questions to list
  // as missed.
  Inspect("TestWindow");
  EXPECT_THAT(device.log.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hud, Layout,
                         testing::Combine(testing::Values("us", "de", "es", "pt", "ch"),
                                          testing::Values(844, 1024, 1280)));

}  // namespace
}  // namespace lift::test
