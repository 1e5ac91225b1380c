/*
 * Writes scene descriptions as JSON files, loads them by name, and checks which scripts ran and
 * which objects survived. Probe records its callbacks in events and can ask for another scene from
 * inside any of them, steered by the values its scene gives it. Describe writes a scene, and Open
 * requests it and steps one frame, in which the load takes effect.
 */
#include <gmock/gmock.h>

#include "support/bench.h"
#include "support/scratch_folder.h"

namespace lift {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes, since the engine creates them. It outlives a test, so the fixture clears
// it.
std::vector<std::string> events;

/// Reports its callbacks, and leaves for the scene "B" from the one that its value `leaveIn` names.
class Probe : public Component {
 public:
  // A "Leave" message thus reaches the same method as the callbacks, with the message's text as
  // the callback's name.
  Probe() { Receive("Leave", &Probe::Reach); }

  void Reach(const std::string& callback) {
    if (SceneValues().GetString("leaveIn") == callback) TheEngine().LoadScene("B");
    // Reads this script and its object after the request, which must have left both alive.
    events.push_back(Object().Name() + '.' + callback + SceneValues().GetString("note"));
  }

 private:
  void Awake() override { Reach("Awake"); }
  void Start() override {
    Reach("Start");
    if (SceneValues().GetBool("kept")) Object().KeepAcrossScenes();
    StartRoutine(After(0.1, [this] { Reach("routine"); }));
  }
  void Update() override {
    // Silent unless asked to leave here, as an entry per frame would upset the expected lists.
    if (SceneValues().GetString("leaveIn") == "Update") Reach("Update");
  }
};

class SceneLoading : public testing::Test {
 protected:
  SceneLoading() {
    events.clear();
    engine.scripts.Add<Probe>("Probe");
    Describe("B", "{}");
  }
  void Describe(const std::string& name, const std::string& json) {
    folder.Write("scenes/" + name + ".json", json);
  }
  void Open(const std::string& name) {
    engine.LoadScene(name);
    bench.Step();
  }

  // The folder is declared before the bench, which takes its path on construction.
  test::ScratchFolder folder;
  test::Bench bench{{folder.Path()}};
  Engine& engine = bench.engine;
};

TEST_F(SceneLoading, WakesAllScriptsThenStartsThemInTheOrderOfTheirDescription) {
  Describe("Base", R"({"objects": {"z": {"Probe": {}}}})");
  Describe("A", R"({"include": "Base",
                    "objects": {"m": {"Probe": {}}, "z": {"Probe": {"note": "!"}}}})");
  Open("A");
  // The included z comes first although A lists it second, and A's note is merged into it rather
  // than making a second z.
  EXPECT_THAT(events, ElementsAre("z.Awake!", "m.Awake", "z.Start!", "m.Start"));
}

TEST_F(SceneLoading, ASceneCanBeReplacedFromAnyOfItsOwnCallbacks) {
  for (const std::string callback : {"Awake", "Start", "Update", "routine", "message"}) {
    Describe("A", R"({"objects": {"a": {"Probe": {"leaveIn": ")" + callback + R"("}}}})");
    Open("A");
    // The other callbacks run by themselves; a message has to be sent once the scene is open.
    if (callback == "message") engine.FindObject("a")->SendMessage("Leave", callback);
    bench.RunFor(0.2);
    EXPECT_EQ(engine.SceneName(), "B") << callback;
    EXPECT_EQ(engine.FindComponent<Probe>(), nullptr) << callback;
  }
}

TEST_F(SceneLoading, OnlyKeptObjectsAndTheirRoutinesOutliveALoad) {
  Describe("A", R"({"objects": {"gone": {"Probe": {}}, "kept": {"Probe": {"kept": true}}}})");
  Open("A");
  events.clear();
  Open("B");
  bench.RunFor(0.2);
  // The kept object neither wakes nor starts again, and its routine of 0.1 seconds finishes in the
  // new scene.
  EXPECT_THAT(events, ElementsAre("kept.routine"));
  EXPECT_EQ(engine.FindObject("gone"), nullptr);
}

TEST_F(SceneLoading, TheLatestLoadWinsOverOneInTheBackground) {
  Describe("A", "{}");
  engine.LoadSceneAsync("A");
  ASSERT_TRUE(bench.RunUntil([&] { return engine.SceneName() == "A"; }));
  engine.LoadSceneAsync("A");
  engine.LoadScene("B");
  bench.RunFor(0.2);
  EXPECT_EQ(engine.SceneName(), "B");
  EXPECT_FALSE(engine.IsWaitingForOutsideWork());
}

TEST_F(SceneLoading, ABadSceneIsNamedAndTheCurrentOneStays) {
  Describe("Cut", R"({"objects": {)");
  Describe("Circle", R"({"include": "Circle"})");
  Describe("Typed", R"({"objects": ["a"]})");
  Describe("Misspelt", R"({"object": {}})");
  Describe("Bare", R"({"model": "Bare"})");
  Open("B");
  // "../scenes/B" would lead to a file that exists, yet it is refused as a name. The log is
  // emptied each round, so exactly one error per scene is required.
  for (const char* name : {"Absent", "../scenes/B", "Cut", "Circle", "Typed", "Misspelt", "Bare"}) {
    bench.log.errors.clear();
    Open(name);
    EXPECT_THAT(bench.log.errors, ElementsAre(HasSubstr(name)));
    EXPECT_EQ(engine.SceneName(), "B");
  }
}

TEST_F(SceneLoading, AnInactiveAncestorHidesAnObjectFromLookupsAndFrames) {
  SceneObject& parent = engine.CreateObject("parent");
  SceneObject& child = engine.CreateObject("child", &parent);
  child.tag = "marked";
  child.AddComponent<Probe>();
  parent.SetActive(false);
  bench.Step();
  EXPECT_EQ(engine.FindObject("child"), nullptr);
  EXPECT_THAT(engine.FindObjectsWithTag("marked"), ElementsAre());
  // Awake has run without waiting for the parent, while Start waits until the object is active.
  EXPECT_THAT(events, ElementsAre("child.Awake"));

  parent.SetActive(true);
  bench.Step();
  EXPECT_THAT(engine.FindObjectsWithTag("marked"), ElementsAre(&child));
  EXPECT_THAT(events, ElementsAre("child.Awake", "child.Start"));
}

}  // namespace
}  // namespace lift
