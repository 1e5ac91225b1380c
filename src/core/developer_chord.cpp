/*
 * D must be the last key: pressing V or L after it does not count.
 */
#include "core/developer_chord.h"

#include "engine/engine.h"

namespace lift {

bool DeveloperChordPressed() {
  const Input& input = TheEngine().input;
  return input.IsHeld(Key::V) && input.IsHeld(Key::L) && input.WasPressed(Key::D);
}

}  // namespace lift
