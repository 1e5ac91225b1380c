#pragma once

#include <string>

namespace lift::test {

/// Gives the process a runtime folder where no desktop has; Qt would complain of its lack.
void ProvideRuntimeFolder();

/// Sets Qt up to run with no display and no 3D drawing. Call it before making the application.
void UseNoDisplay();

/// Sets Qt up to draw in 3D. With no display, starts the program `argv` again under Xvfb.
void UseDisplay(char** argv);

/// The folder of the tests' own assets, laid out like a course's.
std::string FixturesFolder();

}  // namespace lift::test
