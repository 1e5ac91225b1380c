/*
 * Keeps the names of the open windows and derives from them whether the scene may be touched.
 */
#include "scene/active_windows.h"

#include <algorithm>

#include "engine/instance.h"

namespace lift {

ActiveWindows* ActiveWindows::Instance() {
  return FindInstance<ActiveWindows>(Log::Info,
                                     "Could not find the ActiveWindows, please attach the script "
                                     "to Canvas object and make sure it is in the scene");
}

void ActiveWindows::AddActiveWindow(const std::string& name) {
  // A second "HelpWindow" entry would raise the size to 2 and block touches.
  if (IsOpen(name)) {
    Log::Info("This shouldn't happen, the active windows list already contain a window named " +
              name);
    return;
  }
  activeWindows_.push_back(name);
}

void ActiveWindows::RemoveActiveWindow(const std::string& name) {
  if (std::erase(activeWindows_, name) == 0) {
    Log::Info("This shouldn't happen, the active windows list doesn't contain a window named " +
              name);
  }
}

bool ActiveWindows::ReadyForClick() const {
  // Help alone gives 1 == 1, and with HelpImage 2 == 2. A further window, such as a question,
  // makes the sizes differ, and an empty list fails at once.
  return IsOpen("HelpWindow") && activeWindows_.size() == (IsOpen("HelpImage") ? 2 : 1);
}

bool ActiveWindows::IsOpen(const std::string& name) const {
  return std::ranges::count(activeWindows_, name) > 0;
}

}  // namespace lift
