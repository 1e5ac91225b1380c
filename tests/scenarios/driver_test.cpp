// A small module, played by touch on the real HUD from the login to its uploaded result.

#include <QtCore/qnamespace.h>
#include <gmock/gmock.h>

#include "core/callback.h"
#include "core/global.h"
#include "core/scene_loader.h"
#include "engine/camera.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "scenarios/notify.h"
#include "scenarios/scenario.h"
#include "scene/mouse_over_object.h"
#include "support/lms_session.h"
#include "support/platform.h"
#include "support/xml_files.h"
#include "ui/take_test_window.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A camera before a row of boxes.
class Props : public Component {
  void Awake() override {
    TheEngine().CreateObject("Main Camera").camera.emplace();
    TheEngine().CreateObject("Closer").local.position = {0, 0, 1};
    const auto box = std::make_shared<Mesh>(Mesh{{}, {Vec3(-0.4f), Vec3(0.4f)}});
    // The boxes stand at x = -2, -1 and 0 and are 0.8 wide, which leaves gaps of 0.2, so a touch
    // on one centre cannot meet a neighbour.
    for (float x = -2; const char* name : {"click_door", "click_ladder", "click_switch"}) {
      SceneObject& part = TheEngine().CreateObject(name);
      part.local.position = {x++, 0, 6};
      part.collider = {Collider::Shape::Box, box};
      part.tag = MouseOverObject::kClickTag;
      part.layer = MouseOverObject::kClickLayer;
    }
    // This object only shows the hint for the door. It has no collider, so it cannot take the
    // touch meant for "click_door".
    TheEngine().CreateObject("hover_door").renderer = {box, {std::make_shared<Material>()}};
  }
};

// Three steps lead through the windows of the HUD. Touching the door starts a chain in which each
// window names the callback that opens the next: "Read", "Described", "Answered" and "Revised".
class SmallModule : public Scenario {
 public:
  SmallModule()
      : Scenario({.testPool = "pool",
                  .questionBank = "bank",
                  .helpFixedOn = true,
                  .choices = true,
                  .wrongStep = ScenarioOptions::WrongStep::MessageAndPopupClose}) {}

 private:
  void DefineExercise() override {
    Steps({"click_door", "Hooked", "click_switch"});
    On("start").Dialog("Welcome", 0s, "Begun");
    On("Begun").Help("Open the door").Hint({"hover_door"});
    On("click_door")
        .HideHelp()
        .Chime()
        .Picture("wide", 0s, 9s, {0, 0})
        .Fly("Closer", 0s, "Arrived")
        .Dialog("Look closely", 0.2s, "Read");
    On("Read").Describe("The hoist", 0s, "Described");
    On("Described").Ask(0s, "Answered");
    // The first page has text and a picture and the second only a video, so two presses of the
    // right button go through them.
    On("Answered").Revise(0s, "Revised", {{"Recap\nBody", "wide"}, {"", "", "bars"}});
    On("Revised").Help("Hook on");
    // The same picture stands for three outcomes: the first choice repeats a step already done,
    // the second is the due step, and the third comes too early.
    On("click_ladder")
        .Choose({{{"square", "click_door"}, {"square", "Hooked"}, {"square", "click_switch"}}}, 1);
    On("Hooked").Help("Switch on");
  }
  // A listener that has rows but is left out here is logged as an error, which the exact check of
  // the log in the passing test would reveal.
  void Broadcast(const std::string& name) override {
    Notify<InfoV, ComponentsV, KnowledgeTest, RevisionBox, HelpImage, ClickIcon, MoveCamera,
           CorrectAlert>(name);
  }
};

// Each test starts inside the module, reached through the login and the menu. The scene, pictures
// and questions must be written and the scripts registered before the menu is opened, because the
// scene file names the scripts. The question pool is left to the tests.
class Driver : public testing::Test, public LmsSession {
 protected:
  static constexpr int kModuleId = 42;

  Driver() {
    TheEngine().scripts.Add<Props>("Props");
    TheEngine().scripts.Add<SmallModule>("SmallModule");
    assets.Write("scenes/sim_inspection_kestor.json", R"({"include": "module", "objects": {
        "Props": {"Props": {}}, "Simulation": {"SmallModule": {}}}})");
    for (const char* file : {"pictures/wide.svg", "pictures/square.svg", "videos/bars.mp4"}) {
      assets.Write(file, ReadFile(FixturesFolder() + "/" + file));
    }
    WriteQuestions(assets, "bank", {QuestionXml("Described", 2)});
    // Modules 40 and 41 are already passed, so the way through the course leads to 42.
    OpenMenu("anna", {{40, kScorePassed}, {41, kScorePassed}});
    device.Tap("Inspection");
    device.Reach("StartModule");
    device.Tap("ContinueButton");
    device.Reach("sim_inspection_kestor");
  }

  // Touches the middle of a part, which must lie in front of the camera, since a missing screen
  // point is not handled. The wait lets windows and camera settle first.
  void Touch(const std::string& part) {
    device.RunFor(0.5);
    device.TapAt(*WorldToScreen(*MainCamera(), TheEngine().FindObject(part)->WorldPosition()));
  }
  /// Collapses the windows and brings them back.
  void Peek() {
    // Two presses end in the state they began with, so only the effects of the collapsing itself
    // can show.
    for (int press = 0; press < 2; ++press) {
      device.PressKeys({Qt::Key_H});
      device.RunFor(0.3);
    }
  }
  // The three keys finish the exercise at once, so that the test is offered without playing the
  // steps.
  void SkipToTest() {
    device.PressKeys({Qt::Key_V, Qt::Key_L, Qt::Key_D});
    device.Tap("TestButton");
  }
  void Answer(int number) {
    device.Tap("TestWindow/ToggleButton" + std::to_string(number));
    device.Tap("TestWindow/NextButton");
  }
  std::vector<TestLms::Upload> Uploads() {
    // The second gives the sending time to begin; otherwise its flag could still be false and the
    // list would be read too early.
    device.RunFor(1);
    EXPECT_TRUE(device.RunUntil([] { return !Global::Instance().SendingResults; }));
    return lms.Uploads();
  }
};

TEST_F(Driver, GoesThroughEveryWindowToAnUploadedPass) {
  WriteQuestions(assets, "pool", {QuestionXml("A", 1), QuestionXml("B", 2), QuestionXml("C", 3)});
  Touch("click_door");
  EXPECT_EQ(device.TextOf("completedSteps"), "0 of 3") << "a touch passed the opening dialog";
  device.Tap("InfoWindow/Button");

  // The switch is the third step while the door is still due, so the message opens.
  Touch("click_switch");
  device.Tap("MessageWindow/Button");
  // Refusing a step shows no hint by itself; it takes the button.
  EXPECT_FALSE(Highlight2::Instance()->HighLightEnabled());
  device.Tap("HintButton");
  EXPECT_TRUE(Highlight2::Instance()->HighLightEnabled());
  Touch("click_door");

  // A dialog that is answered while the camera still flies is not lost.
  device.Tap("InfoWindow/Button");
  // The dialog opens after 0.2 s, during the flight. If the camera had already arrived, the lines
  // below would not test this case.
  ASSERT_TRUE(MoveCamera::Instance()->IsMoving());
  EXPECT_TRUE(device.IsShown("HelpImage"));
  device.Tap("ComponentsWindow/NextButton");

  // Collapsing stops neither the marking of an answer nor the loading of a video.
  device.Tap("KnowledgeTest/ToggleButton1");
  // The first Next marks the answer and the second moves on. Box 1 is ticked although 2 is right,
  // so a wrong answer must not hold up the exercise.
  device.Tap("KnowledgeTest/NextButton");
  Peek();
  device.Tap("KnowledgeTest/NextButton");
  device.Tap("RightButton");
  Peek();
  device.Tap("RightButton");

  // A choice that is dropped, as its step is done, gives the popup back; so does a wrong one.
  Touch("click_ladder");
  device.Tap("Selected1");
  EXPECT_FALSE(device.CanTap("MessageWindow/Button"));
  Touch("click_ladder");
  device.Tap("Selected3");
  device.Tap("MessageWindow/Button");
  Touch("click_ladder");
  device.Tap("Selected2");
  // This counts only if the choice before it was accepted, as the switch comes after "Hooked".
  Touch("click_switch");
  EXPECT_EQ(device.TextOf("completedSteps"), "3 of 3");
  device.Tap("TestButton");

  // Next with nothing ticked does not move on.
  TestWindow::Instance()->NextButtonClick();
  EXPECT_EQ(device.TextOf("QuestionsNumber"), "1 of 3");
  // The right box is asked for anew each time, so the order of the questions does not matter.
  for (int question = 0; question < 3; ++question) Answer(TestWindow::Instance()->CorrectAnswer());

  EXPECT_THAT(Uploads(), ElementsAre(TestLms::Upload{"anna", kModuleId, kScorePassed}));
  EXPECT_THAT(device.TextOf("ResultView"), HasSubstr("100%"));
  EXPECT_EQ(device.TextOf("TestWindow/NextButton/Caption"), "Next module");
  EXPECT_THAT(device.log.errors, ElementsAre("Next without toggle button press"));
  device.Tap("TestWindow/NextButton");
  device.Reach("StartModule");
  EXPECT_EQ(SceneLoader::Instance().CurrentId, kModuleId + 1);
}

TEST_F(Driver, AFailedTestIsUploadedAndTheExerciseCanBeRepeated) {
  WriteQuestions(assets, "pool", {QuestionXml("A", 1)});
  SkipToTest();
  // The pool's one question has 1 as its right answer, so this single answer fails the test.
  Answer(2);
  EXPECT_THAT(Uploads(), ElementsAre(TestLms::Upload{"anna", kModuleId, kScoreFailed}));
  device.Tap("TestWindow/NextButton");
  device.Reach("MainMenu");

  TheEngine().LoadScene("sim_inspection_kestor");
  device.Tap("RedoButton");
  // The opening dialog can be tapped again only when the exercise has started from the beginning.
  EXPECT_TRUE(device.RunUntil([&] { return device.CanTap("InfoWindow/Button"); }));
}

TEST_F(Driver, ADoubleTapAtTheEndDoesNotRedoTheExercise) {
  const auto visit = TheEngine().SceneSerial();
  device.PressKeys({Qt::Key_V, Qt::Key_L, Qt::Key_D});
  device.RunFor(0.25);
  // The tap goes to the button's place without waiting until it can be tapped, as the second half
  // of a double tap would. An unchanged scene number shows that nothing was loaded again.
  device.TapAt(CentreOf(device.Find("RedoButton")));
  EXPECT_EQ(TheEngine().SceneSerial(), visit);
  EXPECT_EQ(Global::Instance().GetModuleStatus(), 1);
}

TEST_F(Driver, NothingOfTheExerciseDisturbsTheTest) {
  WriteQuestions(assets, "pool", {QuestionXml("A", 1)});
  SkipToTest();
  device.PressKeys({Qt::Key_V, Qt::Key_L, Qt::Key_D});
  // This is the first step of the exercise and would count if the scenario still took callbacks
  // during the test.
  SendSimCallback("click_door", Delivery::Once);
  device.RunFor(1);
  EXPECT_FALSE(TakeTestWindow::Instance()->IsVisible);
  EXPECT_FALSE(States::Instance().GetExersiciseValue("click_door"));
  // The opening dialog was never closed; not even the keyboard may reach it.
  EXPECT_FALSE(device.IsShown("InfoWindow"));
  EXPECT_FALSE(device.Find("InfoWindow/Button").IsInteractable());
}

TEST_F(Driver, AMissingPoolLeadsBackToTheMenuWithNoScore) {
  // The test writes no pool, so the window shows the loading error in place of a result. Nothing
  // is uploaded, and the module keeps the mark for no score rather than a failed one.
  SkipToTest();
  EXPECT_THAT(device.TextOf("ResultView"), HasSubstr("could not be loaded"));
  EXPECT_THAT(Uploads(), IsEmpty());
  device.Tap("TestWindow/NextButton");
  device.Reach("MainMenu");
  EXPECT_EQ(Global::Instance().GetScore(kModuleId), kNoScore);
}

}  // namespace
}  // namespace lift::test
