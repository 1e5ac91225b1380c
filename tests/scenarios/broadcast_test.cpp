// The driver's check that a module's broadcast reaches every listener that its storyboard fills.

#include <gmock/gmock.h>

#include "engine/audio_source.h"
#include "scenarios/notify.h"
#include "scenarios/scenario.h"
#include "support/bench.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Gives rows to the chime and the lamp, and broadcasts to `Told`.
template <class... Told>
class LampModule : public Scenario {
 public:
  LampModule() : Scenario({.testPool = "pool", .helpFixedOn = true}) {}

 private:
  void DefineExercise() override {
    Steps({"click_switch"});
    On("click_switch").Chime().LampOn(0s);
  }
  void Broadcast(const std::string& name) override { Notify<Told...>(name); }
};

/// The errors about the broadcast that are logged while `Module` builds its tables. The bare
/// bench lacks the texts and the picking that a module also asks for.
template <class Module>
std::vector<std::string> BroadcastErrorsOf() {
  Bench bench;
  bench.Place<CorrectAlert>("Chime");
  bench.Place<Module>("Simulation");
  bench.Step();
  std::vector<std::string> errors = bench.log.errors;
  std::erase_if(errors, [](const std::string& error) {
    return error.find("broadcast") == std::string::npos;
  });
  return errors;
}

TEST(Broadcast, AListenerWithRowsThatTheBroadcastLeavesOutIsLogged) {
  EXPECT_THAT((BroadcastErrorsOf<LampModule<CorrectAlert, SwitchLight>>()), IsEmpty());
  EXPECT_THAT(BroadcastErrorsOf<LampModule<CorrectAlert>>(),
              ElementsAre(HasSubstr("has rows for lift::SwitchLight on \"SwitchLight\" but leaves "
                                    "it out of its broadcast")));
}

TEST(Broadcast, TheCheckTellsNoListener) {
  Bench bench;
  auto& chime = bench.Place<CorrectAlert>("Chime");
  chime.AddState({""});
  EXPECT_THAT(ListenersReached([] { Notify<CorrectAlert, SwitchLight>(""); }), ElementsAre(&chime));
  EXPECT_EQ(AudioSource::On(chime.Object()).TimesPlayed(), 0);
}

}  // namespace
}  // namespace lift::test
