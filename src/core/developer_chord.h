#pragma once

namespace lift {

/// True in the frame in which D is pressed while V and L are held.
bool DeveloperChordPressed();

}  // namespace lift
