#pragma once

#include <string>
#include <vector>

#include "engine/interface.h"

// What a person would see of the interface on show.
namespace lift::test {

/// Makes rows and columns place their items, which they otherwise do only just before drawing.
void LayOut();

/// In window pixels.
Vec2 CentreOf(ui::Element element);

/// The item is on, not faded out, and its centre is on the screen.
bool IsShown(ui::Element element);

/// What is wrong with the texts on show: each that is cut off, leaves the screen or is a bare id.
std::vector<std::string> FindTextFaults();

}  // namespace lift::test
