/*
 * Works through the program's screens as a user would and checks their texts, the state of the
 * menu and the results sent to the test LMS. MenuState condenses the menu into a short string, so
 * that a test can compare all modules at once. The Screens tests run the same path by touch and by
 * keys, and the ScreenLayout tests look for text faults in several languages and window sizes.
 */
#include <gmock/gmock.h>

#include <Qt>

#include "core/global.h"
#include "core/scene_loader.h"
#include "core/text_util.h"
#include "engine/text.h"
#include "support/lms_session.h"
#include "support/xml_files.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One letter for each module: P passed, F failed, o open, x locked.
std::string MenuState(const Device& device) {
  std::string state;
  // The names cover the modules of all courses. One that the course lacks adds no letter, so
  // kestor gives five letters and anchor four.
  for (const std::string name :
       {"Introduction", "Components", "Inspection", "Operation", "Emergency", "Installation"}) {
    if (!device.IsShown(name)) continue;
    const bool open = device.CanTap(name);
    EXPECT_FLOAT_EQ(device.Find(name).Alpha(), open ? 1 : 0.6f) << name;
    const char mark = device.IsShown(name + "/Passed")   ? 'P'
                      : device.IsShown(name + "/Failed") ? 'F'
                                                         : 'o';
    // A locked module gives x whatever its mark, so a failed but locked module reads as x and not
    // as F.
    state += open ? mark : 'x';
  }
  return state;
}

/// Worked by touch, and by keys alone.
class Screens : public testing::TestWithParam<bool> {};

TEST_P(Screens, LeadFromTheLanguageThroughTheIntroductionToAModuleAndBackOut) {
  LmsSession session;
  Device& device = session.device;
  device.usesKeys = GetParam();
  device.Press("Language_de");
  // Going back and choosing again must replace the first language, which the Spanish text below
  // proves.
  device.Press("BackButton");
  device.Press("Language_es");
  EXPECT_EQ(device.TextOf("ContinueText"), "continuar →");
  device.Press("BackButton");
  device.Reach("Language");
  session.SubmitLogin("anna");
  device.Reach("sim_introduction_kestor");

  EXPECT_FALSE(device.CanTap("leftButton"));
  EXPECT_FALSE(device.IsShown("introImage"));
  // Two pages forward and one back end on the second page, where the loop below begins. The first
  // page has no image, the second has.
  for (const char* button : {"rightButton", "rightButton", "leftButton"}) device.Press(button);
  EXPECT_TRUE(device.IsShown("introImage"));
  // Localised returns the id itself when there is no text. An id such as "intro_9" holds no space,
  // unlike the text of a page, so the loop ends after the last page.
  for (int page = 2; Localised("intro_" + std::to_string(page)).find(' ') != std::string::npos;
       ++page) {
    ASSERT_EQ(device.TextOf("introText"), Localised("intro_" + std::to_string(page)));
    // The result may not be sent before the last page has been left.
    ASSERT_FALSE(Global::Instance().SendingResults);
    device.Press("rightButton");
  }
  device.Reach("StartModule");
  EXPECT_EQ(device.TextOf("MainText"), Localised("comp_maintext"));
  ASSERT_TRUE(device.RunUntil([] { return !Global::Instance().SendingResults; }));
  // Leafing back and forth must still yield exactly one upload.
  EXPECT_THAT(session.lms.Uploads(), ElementsAre(TestLms::Upload{"anna", 40, 3}));

  device.Press("HomeButton");
  EXPECT_EQ(MenuState(device), "Poxxx");
  device.Press("Components");
  device.Press("ContinueButton");
  device.Reach("sim_components_kestor");
  Global::Instance().UpdateModuleStatus(1);
  EXPECT_EQ(TheEngine().store.GetInt("414anna"), 1);

  // Jumps straight to the end screen, since this test does not play the module. Arriving there
  // must reset the stored status from 1 to 0.
  SceneLoader::Instance().StartScene(45);
  device.Reach("EndModule");
  EXPECT_FALSE(device.IsShown("loadingdata"));
  EXPECT_EQ(TheEngine().store.GetInt("414anna"), 0);
  device.Press("logOutButton");
  device.Reach("Language");
  // Joining both strings checks in one go that the two are empty.
  EXPECT_EQ(Global::Instance().UserCredentials + Global::Instance().UserName, "");
  EXPECT_EQ(Global::Instance().GetScore(40), kNoScore);
  EXPECT_THAT(device.log.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Values(false, true),
                         [](const auto& keys) { return keys.param ? "ByKeys" : "ByTouch"; });

// The first module is open whatever the scores. In "PFxxx" module 41 is open because 40 is passed,
// but its failure keeps 42 locked. In "oPoxx" the pass in 41 opens both itself and 42, although 40
// was never passed. Lesson 99 belongs to no module and changes nothing.
TEST(Menu, OpensAModuleOnceItOrTheOneBeforeIsPassed) {
  const struct {
    std::string course;
    TestLms::Scores scores;
    std::string state;
  } cases[]{{"kestor", {{40, 3}, {41, 0}}, "PFxxx"},
            {"kestor", {{41, 3}, {99, 3}}, "oPoxx"},
            {"kestor", {{44, 0}}, "oxxxx"},
            {"pelvor", {{10, 3}, {11, 3}, {12, 3}, {13, 3}, {14, 3}}, "PPPPP"},
            {"anchor", {{30, 3}, {31, 3}, {32, 3}}, "PPPo"}};
  for (const auto& test : cases) {
    LmsSession session(test.course);
    session.OpenMenu("anna", test.scores);
    EXPECT_EQ(MenuState(session.device), test.state) << test.course;
  }
}

TEST(Menu, UnlocksAtTheSixteenthTapAndOnTheChord) {
  LmsSession session;
  Device& device = session.device;
  session.OpenMenu("anna");
  // Fifteen taps, one short of the number that unlocks.
  for (int tap = 1; tap < 16; ++tap) device.Tap("Logo");
  EXPECT_EQ(MenuState(device), "Poxxx");
  device.Tap("Logo");
  EXPECT_EQ(MenuState(device), "Poooo");

  // Loading the menu again takes the unlocking back, so the chord starts from a locked menu.
  TheEngine().LoadScene("MainMenu");
  // Two of the three keys must not be enough.
  device.PressKeys({Qt::Key_V, Qt::Key_D});
  EXPECT_EQ(MenuState(device), "Poxxx");
  device.PressKeys({Qt::Key_V, Qt::Key_L, Qt::Key_D});
  EXPECT_EQ(MenuState(device), "Poooo");
}

TEST(Menu, OfflineOpensEveryModuleUnderItsOwnStatus) {
  LmsSession session("anchor");
  session.SubmitLogin("trainee", "trainee");
  session.device.Reach("MainMenu");
  EXPECT_EQ(MenuState(session.device), "oooo");
  EXPECT_EQ(session.device.TextOf("Installation/Caption"), "• INSTALLATION");

  session.device.Tap("Installation");
  EXPECT_EQ(session.device.TextOf("Headline"), ToUpper(Localised("inst_headline")));
  session.device.Tap("ContinueButton");
  session.device.Reach("sim_installation_anchor");
  Global::Instance().UpdateModuleStatus(1);
  // The key ends without a user name here, unlike "414anna" for a login through the server.
  EXPECT_EQ(TheEngine().store.GetInt("333"), 1);
}

/// A course file whose texts are as long as a translation may make them.
std::string LongCourseTexts(bool chinese) {
  const std::string headline =
      chinese ? "使用前的日常检查" : "Tägliche Prüfungen vor jeder Benutzung";
  std::string body;
  for (int sentence = 0; sentence < 6; ++sentence) {
    body += chinese ? "每次使用升降机前，请检查安全锁和钢丝绳。"
                    : "Prüfen Sie vor jeder Fahrt die Fangvorrichtung und das Sicherheitsseil. ";
  }
  TextRows rows;
  // Reads the current course's modules, so a session must exist before this is called. A module
  // gets two headlines and three long texts.
  for (const CourseModule& module : CourseSetup::Current().modules) {
    for (const char* id : {"_headline", "_subheadline"})
      rows.emplace_back(module.textKey + id, headline);
    for (const char* id : {"_maintext", "_1", "_2"}) rows.emplace_back(module.textKey + id, body);
  }
  return TextsXml(rows);
}

/// Shows every screen in one language.
class ScreenLayout : public testing::TestWithParam<std::string> {
 protected:
  // Resizes the running window instead of starting anew, so a screen must also lay itself out
  // again after a change of size. It leaves the window at the last size, 844 by 390, in which the
  // test goes on.
  void Check(const std::string& name) {
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {844, 390}}) {
      const std::string size = std::to_string(width) + "x" + std::to_string(height);
      device.Resize({width, height});
      EXPECT_THAT(FindTextFaults(), IsEmpty()) << name << " at " << size;
      device.SaveScreenshotIfAsked(GetParam() + "-" + size + "-" + name);
    }
  }

  // Must be declared before device, which refers to a member of it.
  LmsSession session;
  Device& device = session.device;
};

TEST_P(ScreenLayout, ShowsEveryTextInFull) {
  // English is tested with its own texts. For the others the file must be written before the
  // language is chosen, because texts are loaded when the language changes.
  if (GetParam() != "us") {
    session.assets.Write("texts/language_kestor_" + GetParam() + ".xml",
                         LongCourseTexts(GetParam() == "ch"));
  }
  Check("language");
  device.Tap("Language_" + GetParam());
  Check("login");
  session.SubmitLogin("anna", "wrong");
  ASSERT_TRUE(device.RunUntil([&] { return device.IsShown("Wrong"); }));
  Check("refused");
  // With no answer to come, the fetching screen stays up long enough to be checked. The 31 seconds
  // below then outlast the wait and bring the error screen.
  session.lms.Play(TestLms::Endpoint::LatestResults, {{200, "", TestLms::Reply::Delivery::Never}});
  TheEngine().LoadScene("GetResults");
  device.Step();
  Check("fetching");
  device.FastForward(31);
  device.Reach("ErrorScene");
  Check("error");

  device.Tap("ContinueButton");
  // These scores put passed, failed and locked modules into one menu. Inspection has failed but
  // stays open, since the module before it is passed, so it can be tapped next.
  session.OpenMenu("anna", {{40, 3}, {41, 3}, {42, 0}});
  Check("menu");
  device.Tap("Inspection");
  device.RunFor(2.1);
  Check("card");
  device.Tap("HomeButton");
  device.Tap("Introduction");
  Check("welcome");
  device.Tap("rightButton");
  Check("page");
  // Begun before the scene loads, so that the end screen is checked in the state it has while
  // results are being sent.
  Global::Instance().BeginUpload();
  TheEngine().LoadScene("EndModule");
  device.Step();
  Check("end");
  EXPECT_THAT(device.log.errors, IsEmpty());
  EXPECT_THAT(device.log.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ScreenLayout, testing::Values("us", "de", "es", "pt", "ch"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace lift::test
