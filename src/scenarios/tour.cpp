/*
 * Sets the options that the component tours share and turns a stop into rows for its window,
 * camera clip and pulse, all set off by one trigger.
 */
#include "scenarios/tour.h"

#include "scene/anim/actor_players.h"

namespace lift {

ComponentsTour::ComponentsTour(const std::string& testPool, const std::string& finalMarker,
                               ScenarioOptions::WrongStep wrongStep)
    : Scenario({.testPool = testPool,
                .helpFixedOn = true,
                .helpTexts = ScenarioOptions::When::Never,
                .hints = false,
                .finalMarker = finalMarker,
                .wrongStep = wrongStep}) {}

void ComponentsTour::Visit(const std::string& trigger, const Stop& stop, int layer) {
  Cue cue = On(trigger);
  // The stop's wait may be negative: -2.5s leaves 3.5s of the default 6s.
  cue.Describe(stop.text, kDefaultWaitTime + stop.wait, stop.done);
  if (!stop.cameraClip.empty()) {
    cue.Act<AnimateCamera>(stop.callName.empty() ? stop.done : stop.callName, stop.cameraClip,
                           {.layer = layer, .fade = stop.fade});
  }
  if (!stop.hovers.empty()) cue.Pulse(stop.hovers);
}

}  // namespace lift
