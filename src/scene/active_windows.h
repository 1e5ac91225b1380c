#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace lift {

/// The registry of open windows, by class name, and the click gate that follows from it.
class ActiveWindows : public Component {
 public:
  static ActiveWindows* Instance();

  /// Adding a listed name, or removing an unlisted one, is logged and changes nothing.
  void AddActiveWindow(const std::string& name);
  void RemoveActiveWindow(const std::string& name);

  /// Touches reach the scene only while the help window is open, alone or with its picture.
  bool ReadyForClick() const;

  /// In the order in which the windows opened.
  const std::vector<std::string>& Names() const { return activeWindows_; }

 private:
  bool IsOpen(const std::string& name) const;

  std::vector<std::string> activeWindows_;
};

}  // namespace lift
