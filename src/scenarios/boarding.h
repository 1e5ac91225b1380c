#pragma once

#include "scenarios/cue.h"

namespace lift {

/// The delays in which the courses' boardings differ.
struct BoardingDelays {
  Duration dialog = 0.1s;
  Duration tour = 1s;
  Duration wireHelp = 6s;
  Duration doorFlight = 12s;
  Duration anchorHelp = 17s;
  Duration firstQuestion = 4s;
};

/// The rows with which the operation modules of the Kestor and the Pelvor begin: the dialog, the
/// main switch, the look at the wires, hooking on in the car and two questions. They end on the
/// help for the ride up. The caller opens the doors and gives that help its hint.
void DefineBoarding(const BoardingDelays& delays);

}  // namespace lift
