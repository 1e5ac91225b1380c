/*
 * Checks which scene the SceneLoader opens next and which id it holds in CurrentId. A module is
 * reached by its StartModule card, from which SwitchScene goes on to the module's own scene and
 * NextScene to the following card. The choice of a starting scene depends on the scores in
 * Global's categoryCollection, which GiveScores fills directly, without a server.
 */
#include "core/scene_loader.h"

#include <gmock/gmock.h>

#include "core/global.h"
#include "core/lms/lessons.h"
#include "support/lms_session.h"

namespace lift::test {
namespace {

// Ids count up from the current course's introduction, so {3, 3, 0} in kestor gives 40 and 41 a 3
// and 42 a 0. Call it after the session has set the course.
void GiveScores(const std::vector<int>& scores) {
  JsonLessonCollection lessons;
  int id = CourseSetup::Current().IntroductionSceneId();
  for (const int score : scores) lessons.Lessons.push_back({id++, score});
  Global::Instance().categoryCollection = lessons.ToTree();
}

TEST(SceneLoader, WalksEveryCourseFromCardToModuleToTheEndScreen) {
  for (const CourseSetup& course : CourseSetup::All()) {
    SCOPED_TRACE(course.name);
    LmsSession session(course.name);
    SceneLoader& loader = SceneLoader::Instance();
    loader.StartScene(course.modules[1].id);
    for (int index = 1; index < course.CourseModules(); ++index) {
      session.device.Reach("StartModule");
      loader.SwitchScene();
      session.device.Reach(course.modules[index].sceneName);
      loader.NextScene();
    }
    // NextScene from the last module shows no further card but leads to the end screen, which has
    // the last entry's id.
    session.device.Reach("EndModule");
    EXPECT_EQ(loader.CurrentId, course.modules.back().id);
  }
}

// A beginner has no attempt at all, so a single 0 in the last module is enough to lead to the
// menu. The first unfinished module is the first without a pass: {3, 3, 0, -1, -1} gives 40 + 2 =
// 42, and 0 means that all are passed.
TEST(SceneLoader, ChoosesByTheScores) {
  const struct {
    std::string course;
    std::vector<int> scores;
    bool beginner;
    int firstUnfinished;
  } cases[]{{"kestor", {}, true, 40},
            {"kestor", {-1, -1, -1, -1, 0}, false, 40},
            {"kestor", {3, 3, 0, -1, -1}, false, 42},
            {"kestor", {3, 3, 3, 3, 3}, false, 0},
            {"anchor", {-1, -1, -1, -1}, true, 30},
            {"anchor", {3, 3, 3, -1}, false, 33}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.scores));
    LmsSession session(test.course);
    GiveScores(test.scores);
    SceneLoader& loader = SceneLoader::Instance();
    loader.SelectStartScene();
    EXPECT_EQ(loader.CurrentId == CourseSetup::Current().IntroductionSceneId(), test.beginner);
    if (!test.beginner) session.device.Reach("MainMenu");
    loader.NextUnfinishedScene();
    EXPECT_EQ(loader.CurrentId, test.firstUnfinished);
  }
}

TEST(SceneLoader, OutsideAModuleLeadsByTheCardToTheMenu) {
  LmsSession session;
  SceneLoader& loader = SceneLoader::Instance();
  loader.StartScene(-1);
  // A step gives a requested scene the chance to load, so staying on Language shows that the id -1
  // requested none.
  session.device.Step();
  EXPECT_EQ(TheEngine().SceneName(), "Language");

  loader.NextScene();
  session.device.Reach("StartModule");
  EXPECT_EQ(loader.CurrentId, 0);
  // Two scene requests follow in one frame. The serial may rise by one, which shows that the first
  // was never loaded.
  const auto card = TheEngine().SceneSerial();
  loader.GetResults();
  loader.SwitchScene();
  session.device.Reach("MainMenu");
  EXPECT_EQ(TheEngine().SceneSerial(), card + 1) << "only the later request of a frame counts";
}

}  // namespace
}  // namespace lift::test
