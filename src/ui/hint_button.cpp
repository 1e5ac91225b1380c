/*
 * Answers the hint message by switching on a highlight that other objects draw.
 */
#include "ui/hint_button.h"

#include "engine/instance.h"
#include "scene/highlight.h"
#include "ui/click_icon.h"

namespace lift {

HintButton* HintButton::Instance() {
  return FindInstance<HintButton>(Log::Warning,
                                  "Could not find hint button, please attach the script to object "
                                  "and make sure it is in the scene");
}

HintButton::HintButton() : ExpandableItem("HintButton") {
  Receive("ShowHint", &HintButton::ShowHint);
}

void HintButton::ShowHint() {
  // An active popup takes precedence, and the scene's highlights then stay as they are. Without
  // one, the highlights are enabled if their object exists.
  if (auto* popup = ClickIcon::Instance(); popup && popup->IsActive) {
    popup->ShowHighLight = true;
  } else if (auto* highlight = Highlight2::Instance()) {
    highlight->SetHighLightEnabled(true);
  }
}

}  // namespace lift
