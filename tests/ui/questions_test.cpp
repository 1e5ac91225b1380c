/*
 * Follows quiz questions along three routes: from a bank file to lookup by id, from a scenario row
 * to the quiz window, and from a language's pool to a scored test. The window tests advance
 * simulated time, tap answers and read back texts, marks and sent states. Most scored tests go
 * through Take, which writes the pool, reloads the HUD, seeds the draw and answers until no
 * question is left. That order matters, because StartTest needs the pool in place and the seed
 * set.
 */
#include <set>

#include "core/global.h"
#include "support/xml_files.h"
#include "ui/hud_fixture.h"
#include "ui/knowledge_check.h"
#include "ui/knowledge_test.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Knowledge = HudTest;

TEST_F(Knowledge, AMalformedQuestionIsSkippedWhole) {
  const std::string answers = "<answer1>A</answer1><answer2>B</answer2>";
  // The first seven entries break one rule each: no text, a single answer, no correct number, a
  // number whose answer is absent, one out of range, one with a trailing letter, and no id. The
  // last leaves out answer 3 and pads its number with spaces, which is accepted.
  WriteQuestions(
      assets, "bank",
      {"<id>bad</id>" + answers + "<correct>1</correct>",
       "<id>bad</id><text>T</text><answer1>A</answer1><correct>1</correct>",
       "<id>bad</id><text>T</text>" + answers,
       "<id>bad</id><text>T</text>" + answers + "<correct>3</correct>",
       "<id>bad</id><text>T</text>" + answers + "<correct>5</correct>",
       "<id>bad</id><text>T</text>" + answers + "<correct>1x</correct>",
       "<text>T</text>" + answers + "<correct>1</correct>",
       "<id>good</id><text>&lt;T</text>" + answers + "<answer4>D</answer4><correct> 4 </correct>"});
  KnowledgeCheck& bank = KnowledgeCheck::Instance();
  bank.loadQuestions("bank");

  EXPECT_THAT(device.log.errors, SizeIs(7));
  EXPECT_EQ(bank.GetText("bad"), "No text found for bad");
  EXPECT_EQ(bank.GetCorrect("bad"), -1);
  EXPECT_EQ(bank.GetText("good"), "&lt;T");
  // The gap stays as an empty string, so answer 4 keeps its position.
  EXPECT_THAT(bank.GetQuestion("good").answers, ElementsAre("A", "B", "", "D"));
  EXPECT_EQ(bank.GetCorrect("good"), 4);
}

TEST_F(Knowledge, AWrongAnswerIsMarkedBeforeTheRightOneAndTheNextQuestionStartsClean) {
  KnowledgeTest& window = *KnowledgeTest::Instance();
  window.AddQuestion({"a", "b"}, "Two", "A", "B", "", "", 2, "Answered", 1);
  // State b is in both rows, and the checks for it expect the four answers of this one.
  window.AddQuestion({"b"}, "Four", "A", "B", "C", "D", 1, "AnsweredAgain", 0);
  const auto shown = [&](const std::string& part) {
    return device.IsShown("KnowledgeTest/" + part);
  };

  window.UpdateQuestions("a");
  device.RunFor(1.3);
  EXPECT_FALSE(shown("ToggleButton3"));
  EXPECT_FALSE(shown("NextButton"));
  device.Tap("KnowledgeTest/ToggleButton2");
  device.Tap("KnowledgeTest/ToggleButton1");
  EXPECT_FALSE(device.Find<ui::CheckBox>("KnowledgeTest/ToggleButton2").IsOn());
  device.Tap("KnowledgeTest/NextButton");
  // A second click straight after the tap must neither send anything nor upset the marking timed
  // below.
  window.NextButtonClick();
  // Answer 1 is wrong here. Its mark is up at 2.8 s, that of the right answer by 3.8 s, and the
  // button is still blocked then, so the next tap has to wait for it.
  device.RunFor(2.8);
  EXPECT_EQ(device.Find<ui::Image>("KnowledgeTest/Result1").Sprite(), "wrong");
  EXPECT_FALSE(shown("Result2"));
  device.RunFor(1);
  EXPECT_TRUE(shown("Result2"));
  EXPECT_EQ(device.TextOf("KnowledgeTest/Answer2Text"), "<color=green><b>B</b></color>");
  EXPECT_FALSE(device.CanTap("KnowledgeTest/NextButton"));
  EXPECT_THAT(Sent(), IsEmpty());
  device.Tap("KnowledgeTest/NextButton");

  window.UpdateQuestions("b");
  device.RunFor(0.5);
  EXPECT_TRUE(shown("ToggleButton4") && shown("Check1"));
  EXPECT_FALSE(shown("Result1") || shown("Result2") || shown("NextButton"));
  device.Tap("KnowledgeTest/ToggleButton1");
  device.Tap("KnowledgeTest/NextButton");
  device.RunFor(2.1);
  EXPECT_TRUE(device.CanTap("KnowledgeTest/NextButton"));
  device.Tap("KnowledgeTest/NextButton");
  EXPECT_THAT(Sent(), ElementsAre("held Answered", "held AnsweredAgain"));
}

class ModuleTest : public HudTest {
 protected:
  ModuleTest() { assets.Write("scenes/MainMenu.json", "{}"); }

  /// Takes the test on a pool of that size, right at first; returns the questions asked.
  std::vector<std::string> Take(int poolSize, int right, unsigned seed = 1) {
    std::vector<std::string> pool, asked;
    // Correct answers alternate between 1 and 2, which makes 3 a wrong answer to any question in
    // the pool.
    for (int i = 0; i < poolSize; ++i)
      pool.push_back(QuestionXml("Q" + std::to_string(i), 1 + i % 2));
    WriteQuestions(assets, "pool", pool);
    Load();
    TestWindow& window = *TestWindow::Instance();
    window.SetSeed(seed);
    window.StartTest("pool");
    while (window.CorrectAnswer() > 0) {
      const int answer = std::ssize(asked) < right ? window.CorrectAnswer() : 3;
      asked.push_back(device.TextOf("TestWindow/QuestionText"));
      device.Tap("TestWindow/ToggleButton" + std::to_string(answer));
      device.Tap("TestWindow/NextButton");
    }
    device.RunFor(0.6);
    return asked;
  }
};

TEST_F(ModuleTest, ScoresWhatItAskedAndPassesAtSeventyPercent) {
  // At most ten questions are asked, 7 of 10 is just enough to pass, and fractions are dropped: 2
  // of 3 shows 66%, 5 of 7 shows 71%.
  const struct {
    int pool, right, asked;
    const char* result;
  } cases[] = {{14, 7, 10, "green>70%"}, {14, 6, 10, "red>60%"}, {10, 10, 10, "green>100%"},
               {3, 3, 3, "green>100%"},  {3, 2, 3, "red>66%"},   {7, 5, 7, "green>71%"}};
  for (const auto& [pool, right, count, result] : cases) {
    SCOPED_TRACE(result);
    const auto asked = Take(pool, right);
    EXPECT_THAT(asked, SizeIs(count));
    EXPECT_THAT(std::set(asked.begin(), asked.end()), SizeIs(count));
    const std::string text = device.TextOf("ResultView");
    EXPECT_THAT(text, HasSubstr(result));
    // The result lists the missed questions, which start at position right. The line break keeps
    // Q1 from matching Q10.
    for (int i = 0; i < count; ++i) EXPECT_EQ(text.find(asked[i] + "\n") != text.npos, i >= right);
  }
}

TEST_F(ModuleTest, TheDrawFollowsItsSeed) {
  const auto first = Take(14, 0, 1);
  EXPECT_EQ(Take(14, 0, 1), first);
  EXPECT_NE(Take(14, 0, 2), first);
}

TEST_F(ModuleTest, LeadsBackWhenFailedOrOffline) {
  const struct {
    int right;
    bool offline, demo;
    const char* scene;
  } cases[] = {{0, false, false, "MainMenu"},
               {1, true, false, "MainMenu"},
               {1, true, true, "bare_hud"},
               {0, true, true, "bare_hud"}};
  for (const auto& [right, offline, demo, scene] : cases) {
    Global::Instance().Offline = offline;
    Global::Instance().IsDemo = demo;
    Take(1, right);
    EXPECT_EQ(device.TextOf("TestWindow/NextButton/Caption"), "Back to the menu");
    // A demo returns to the scene it is already in, so the name alone would not prove a reload.
    // The serial does.
    const auto serial = TheEngine().SceneSerial();
    device.Tap("TestWindow/NextButton");
    ASSERT_TRUE(device.RunUntil([&] { return TheEngine().SceneSerial() > serial; }));
    EXPECT_EQ(TheEngine().SceneName(), scene);
  }
}

TEST_F(ModuleTest, ReadsThePoolOfTheLanguageAndRevealsAnswersInDebugMode) {
  // The test is started with "pool", but German reads pool_de. Debug mode appends the number of
  // the correct answer, here (2).
  WriteQuestions(assets, "pool_de", {QuestionXml("&lt;b&gt;Frage&lt;/b&gt;", 2)});
  Global::Instance().Language = "de";
  Global::Instance().DebugEnabled = true;
  TestWindow::Instance()->StartTest("pool");
  EXPECT_EQ(device.TextOf("TestWindow/QuestionText"), "<b>Frage</b> (2)");
  EXPECT_EQ(device.TextOf("QuestionsNumber"), "1 von 1");
}

}  // namespace
}  // namespace lift::test
