/*
 * Loads the scene of each module but the introduction, on a device set up for its course, and
 * checks that everything its cues name exists. The cues report names through the static hook
 * `Cue::onContentNamed`, which must be set before the scene is loaded and stays in place for one
 * step.
 */
#include <gmock/gmock.h>

#include "core/text_util.h"
#include "engine/animation.h"
#include "scenarios/cue.h"
#include "support/device.h"
#include "ui/knowledge_check.h"

namespace lift {
namespace {

// Looks through the objects of the scene now loaded, so the answer holds for that scene alone.
bool HasClip(const std::string& name) {
  return std::ranges::any_of(TheEngine().Objects(), [&](const auto& object) {
    auto* mixer = object->template GetComponent<Animation>();
    return mixer && mixer->Find(name);
  });
}

bool Exists(Cue::Content kind, const std::string& name) {
  const Engine& engine = TheEngine();
  switch (kind) {
    case Cue::Content::Text:
      // A result equal to the name counts as a missing text.
      return Localised(name) != name && !Localised(name).empty();
    case Cue::Content::Question:
      return KnowledgeCheck::Instance().GetCorrect(name) > 0;
    // The comparison turns the rule round for "empty", which passes only while no picture has that
    // name.
    case Cue::Content::Picture:
      // "empty" hides a slot of the choice popup by naming no picture.
      return engine.assets.PictureSize(name).has_value() != (name == "empty");
    case Cue::Content::Video:
      return engine.assets.Find(AssetKind::Video, name).has_value();
    case Cue::Content::Object:
      return engine.FindObject(name) != nullptr;
    case Cue::Content::Clip:
      return HasClip(name);
  }
  return false;
}

TEST(Modules, HaveAllThatTheirScriptsName) {
  for (const CourseSetup& course : CourseSetup::All()) {
    auto options = Application::Options::Shipped();
    options.course = &course;
    options.firstScene.clear();
    test::Device device(options);
    for (const CourseModule& module : course.modules) {
      if (module.id == course.IntroductionSceneId()) continue;
      SCOPED_TRACE(course.name + ' ' + module.name);
      int named = 0;
      Cue::onContentNamed = [&](Cue::Content kind, const std::string& name) {
        EXPECT_TRUE(Exists(kind, name)) << name;
        ++named;
      };
      TheEngine().LoadScene(module.sceneName);
      device.Step();
      // The hook refers to `named`, which ends with this turn of the loop.
      Cue::onContentNamed = {};
      EXPECT_GT(named, 0);
      // The other clip players report a missing clip as it is registered.
      EXPECT_THAT(std::exchange(device.log.errors, {}), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace lift
