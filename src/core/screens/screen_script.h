#pragma once

#include <string>

#include "engine/component.h"
#include "engine/scene_object.h"

namespace lift {

/// The script of a screen between the modules. It finds the screen's items by their names.
class ScreenScript : public Component {
 protected:
  template <class Handle = ui::Element>
  Handle Item(const std::string& name) const {
    return Object().element.Get<Handle>(name);
  }
  void SetText(const std::string& label, const std::string& text) const {
    Item<ui::Label>(label).SetText(text);
  }

  /// Moves a sign or panel to its place, or off the screen.
  void SetOnScreen(const std::string& name, bool onScreen) const {
    Item<ui::Rectangle>(name).SetAnchoredPosition({onScreen ? 0 : -1000, 0});
  }

  /// The localised text of `id` as a heading, and as the caption of a button that leads on.
  static std::string Heading(const std::string& id);
  static std::string Onward(const std::string& id);
};

}  // namespace lift
