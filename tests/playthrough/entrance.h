#pragma once

#include <string>

#include "playthrough/route.h"
#include "support/device.h"

// The trainee's way from the first screen into a module. Each part throws when it leads nowhere.

namespace lift::test {

/// The module of that name in lower case; null for an unknown one and for the introduction.
const CourseModule* FindModule(const CourseSetup& course, const std::string& name);

/// The route of a module of the current course.
Route RouteOf(const CourseModule& module);

/// Picks the language and logs in.
void LogIn(Device& device, const std::string& language, const std::string& user = "trainee",
           const std::string& password = "trainee");

/// Goes from the menu, through the module's card, into its scene.
void OpenModule(Device& device, const CourseModule& module);

/// Goes from the module's card into its scene.
void LeaveCard(Device& device, const CourseModule& module);

}  // namespace lift::test
