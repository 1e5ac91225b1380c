/*
 * Tries the orders in which the parts of an anchor can be fitted and compares those that finish a
 * phase with a written list. Explore rebuilds a beginning from a restarted module, offers each
 * choice through Accepts and calls itself for those accepted, so the search ends where everything
 * is refused. Finishing orders gather in a member that the test empties after each phase. Another
 * test repeats a choice already made and then plays on to the end.
 */
#include <gmock/gmock.h>

#include "playthrough/lesson.h"

namespace lift::test {
namespace {

using Order = std::vector<std::string>;

const std::string kTopRung = "AddTopRunge", kBottomRung = "AddBottomRunge";
const std::string kTop = "AddTopPlug", kBottom = "AddBottomPlug";
const std::string kHitTop = "HammerTopPlug", kHitBottom = "HammerBottomPlug";

class AnchorInstallation : public testing::Test, public Lesson {
 protected:
  AnchorInstallation() : Lesson("anchor", "installation") {}

  /// Makes a choice after its popup's touch. One that is not accepted must bring the message.
  bool Accepts(const std::string& choice) {
    Scenario& scenario = Script();
    const long before = StepsDone();
    scenario.SimCallback("click_hole");
    scenario.SimCallback(choice);
    const bool refused = IsRefused();
    // An accepted choice finishes exactly one step and a refused one none, which is why Explore
    // need not replay after a refusal.
    EXPECT_EQ(StepsDone(), before + (refused ? 0 : 1)) << choice;
    if (refused) {
      EXPECT_TRUE(device.RunUntil([&] { return device.CanTap("MessageWindow/Button"); }));
      device.Tap("MessageWindow/Button");
    }
    // The next choice is sent directly, so the scenario must be listening again before this
    // returns.
    EXPECT_TRUE(device.RunUntil([&] { return scenario.IsListening(); }));
    return !refused;
  }

  /// Tries every choice after every accepted beginning, and collects the orders that reach `last`.
  void Explore(const Order& before, const Order& choices, const std::string& last,
               const Order& order = {}) {
    const auto replay = [&] {
      Script().RestartModule();
      device.RunFor(0.1);
      for (const Order& part : {before, order}) {
        for (const std::string& choice : part) EXPECT_TRUE(Accepts(choice)) << choice;
      }
    };
    replay();
    const bool finished = IsDone(last);
    if (finished) finishing.push_back(order);
    for (const std::string& choice : choices) {
      if (!Accepts(choice)) continue;
      // Once the last step is done, no further choice may be accepted.
      ASSERT_FALSE(finished) << choice;
      Order longer = order;
      longer.push_back(choice);
      Explore(before, choices, last, longer);
      // An accepted choice cannot be taken back, so the state after `order` is built anew before
      // the next one is tried.
      replay();
    }
  }

  std::vector<Order> finishing;
};

TEST_F(AnchorInstallation, ExactlyTheSoundOrdersFinish) {
  struct Phase {
    Order before, choices;
    std::string last;
    std::vector<Order> sound;
  };
  // The choices include some that belong to no sound order, such as the top plug in the first
  // phase. In the second, each plug must be added before it is hammered, which leaves 4! / (2 * 2)
  // = 6 of the orders of four actions.
  const std::vector<Phase> phases = {
      {{},
       {kTopRung, kBottomRung, kTop, kHitTop},
       "AddRunge2",
       {{kTopRung, kBottomRung}, {kBottomRung, kTopRung}}},
      {{kBottomRung, kTopRung, "AddAnchorPoint", "HammerAnchorPoint"},
       {kTop, kBottom, kHitTop, kHitBottom, kTopRung},
       "AddPlug4",
       {{kTop, kHitTop, kBottom, kHitBottom},
        {kTop, kBottom, kHitTop, kHitBottom},
        {kTop, kBottom, kHitBottom, kHitTop},
        {kBottom, kHitBottom, kTop, kHitTop},
        {kBottom, kTop, kHitTop, kHitBottom},
        {kBottom, kTop, kHitBottom, kHitTop}}},
  };
  for (const Phase& phase : phases) {
    Explore(phase.before, phase.choices, phase.last);
    EXPECT_THAT(std::exchange(finishing, {}), testing::UnorderedElementsAreArray(phase.sound));
  }
}

TEST_F(AnchorInstallation, GoesOnAfterTheAnchorPointIsChosenAgain) {
  trainee.PlayUntil("AddAnchorPoint");
  device.RunFor(3);
  Script().SimCallback("click_anchor");
  ASSERT_TRUE(device.RunUntil([&] { return device.CanTap("ClickIcon/Selected1"); }));
  device.Tap("ClickIcon/Selected1");
  device.RunFor(15);
  // The two rungs and the anchor point make 3; choosing the point again must not add a step.
  EXPECT_EQ(StepsDone(), 3);
  EXPECT_FALSE(device.IsShown("TakeTestWindow"));

  trainee.FinishExercise();
  EXPECT_THAT(trainee.Faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace lift::test
