#pragma once

#include <string>

#include "engine/component.h"

namespace lift {

/// A window whose label "Text" is either centred or scrolls in its "ScrollView". No module uses it
/// yet. Scene values: `EnableScroll`, and `CenterText`, which overrules it.
class MultiWindow : public Component {
 public:
  /// Sets the text of the scene's window, if it has one.
  static void SetText(const std::string& text);

  void HandleScroll(bool enabledScroll);
  void HandleCenterText(bool centeredText);

 private:
  void Awake() override;
};

}  // namespace lift
