/*
 * Starts the application with the test's own assets and the fixtures, loads a scene and plants a
 * listener in it. The listener writes the names it receives straight into the fixture's list,
 * which outlasts a change of scene. The question helpers put XML into the test's folder, where the
 * application can find it.
 */
#include "ui/hud_test.h"

#include "core/callback.h"
#include "core/states.h"
#include "support/platform.h"

namespace lift::test {
namespace {

class Recorder : public Component {
 public:
  Recorder() {
    Receive("Clicked", &Recorder::Take);
    Receive("SimCallback", &Recorder::Take);
    Receive("SimCallbackHeld", &Recorder::TakeHeld);
  }

  // Has to be set before the first message, because Take uses it unchecked; Load does so in the
  // statement that adds the component.
  std::vector<std::string>* names = nullptr;

 private:
  void Take(const std::string& name) { names->push_back(name); }
  // The mark is put in front here, so that a test can tell by the name alone which of the two ways
  // it came.
  void TakeHeld(const std::string& name) { Take("!" + name); }
};

Application::Options OptionsWith(const std::string& assets) {
  auto options = Application::Options::Shipped();
  options.extraAssetRoots = {assets, FixturesFolder()};
  options.firstScene.clear();
  return options;
}

}  // namespace

// Load runs in the body, when all members exist, since it hands out the address of sent.
HudTest::HudTest() : device(OptionsWith(assets.Path())) { Load(); }

void HudTest::Load(const std::string& scene) {
  TheEngine().LoadScene(scene);
  device.Step();
  // Made anew for each scene, while sent is not cleared: names from before a reload stay in it.
  TheEngine().CreateObject("Recorder").AddComponent<Recorder>().names = &sent;
  States::Instance().PushState(kCallbackKey, "Recorder");
  // Only errors up to the first step are dropped; those of the step below remain for the test to
  // see.
  device.log.errors.clear();  // The scene has no camera, and says so.
  device.Step();
}

void WriteQuestions(const ScratchFolder& assets, const std::string& name,
                    const std::vector<std::string>& questions) {
  std::string xml = "<questions>";
  for (const std::string& question : questions) xml += "<question>" + question + "</question>";
  assets.Write("questions/" + name + ".xml", xml + "</questions>");
}

Vec2 HudTest::PlaceOf(const std::string& path) const {
  const auto corners = device.Find<ui::Rectangle>(path).ScreenCorners();
  // Rounded so that a test can compare with whole numbers and not trip over fractions from the
  // scaling.
  return glm::round(TheEngine().Canvas().ScreenToLocal((corners.min + corners.max) / 2.0f));
}

std::string QuestionXml(const std::string& text, int correct) {
  return "<id>" + text + "</id><text>" + text +
         "</text><answer1>A</answer1><answer2>B</answer2><answer3>C</answer3><correct>" +
         std::to_string(correct) + "</correct>";
}

}  // namespace lift::test
