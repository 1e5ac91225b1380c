/*
 * Presents the card of the loader's current module under a cover that fades out, then hands over
 * to the loader. The id in SceneLoader decides both the texts shown and the scene that PressedNext
 * requests, so it must be set before this screen starts.
 */
#include "core/screens/module_selection.h"

#include "core/course_setup.h"
#include "core/global.h"
#include "core/scene_loader.h"
#include "core/text_util.h"
#include "engine/engine.h"

namespace lift {
namespace {

constexpr float kFadeSeconds = 2;
constexpr float kWaitingAlpha = 0.5f;

void AdoptCategoryOfCurrentModule() {
  SceneLoader& loader = SceneLoader::Instance();
  for (const auto& category : Global::Instance().categoryCollection) {
    // When no category holds the module, CurrentCategory keeps its earlier value. If several did,
    // the last one would count.
    if (!category.Item(loader.CurrentId)) continue;
    loader.CurrentCategory = category.ID;
    Log::Info("Next Scene: " + std::to_string(loader.CurrentId) +
              " in catagory: " + std::to_string(category.ID));
  }
}

/// An id without a card of its own shows that of the components tour.
std::string TextKeyOfCard(int id) {
  const CourseSetup& course = CourseSetup::Current();
  const CourseModule* module = course.FindModule(id);
  // The introduction and an unknown id both end up with "comp", which gives "comp_headline" and
  // its siblings.
  return module && id != course.IntroductionSceneId() ? module->textKey : "comp";
}

}  // namespace

ModuleSelection::ModuleSelection() {
  Receive("PressedNext", &ModuleSelection::PressedNext);
  Receive("PressedHome", &ModuleSelection::PressedHome);
}

void ModuleSelection::Start() {
  SetOnScreen("FadeObject", true);
  const ui::Element cover = Item("FadeObject");
  // The cover must be in place and opaque before the fade begins, or there would be nothing to
  // fade from.
  cover.SetAlpha(1);
  StartRoutine(ui::CrossFadeAlpha(cover, 0, kFadeSeconds));
  Object().element.Find<ui::Label>("VersionNumber").SetText(Global::VersionNumber);
  AdoptCategoryOfCurrentModule();

  const std::string key = TextKeyOfCard(SceneLoader::Instance().CurrentId);
  SetText("Headline", Heading(key + "_headline"));
  SetText("SubHeadline", Heading(key + "_subheadline"));
  SetText("MainText", Localised(key + "_maintext"));
  SetText("ContinueText", Onward("tool_grid_continue"));
}

void ModuleSelection::PressedNext() {
  for (const char* name : {"Headline", "SubHeadline", "MainText", "Logo"}) {
    Item(name).SetAlpha(kWaitingAlpha);
  }
  // The card stays visible while the requested scene loads in the background, hence the dimmed
  // items and the sign. Without its button, the trainee cannot press on a second time.
  SetOnScreen("Loading", true);
  Item("ContinueButton").SetActive(false);
  SceneLoader::Instance().SwitchScene();
}

void ModuleSelection::PressedHome() { TheEngine().LoadScene("MainMenu"); }

}  // namespace lift
