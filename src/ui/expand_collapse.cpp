/*
 * Turns a click message or the key H into one toggle, which swaps the button's picture and then
 * collapses or expands a fixed list of windows. The calls go to all of them; in the base class, a
 * window that is hidden or inactive ignores them.
 */
#include "ui/expand_collapse.h"

#include <initializer_list>

#include "engine/instance.h"
#include "ui/components_window.h"
#include "ui/go_to_scene.h"
#include "ui/help_window.h"
#include "ui/hint_button.h"
#include "ui/info_window.h"
#include "ui/knowledge_test.h"
#include "ui/revision_box.h"
#include "ui/step_bar.h"
#include "ui/take_test_window.h"

namespace lift {

ExpandCollapse* ExpandCollapse::Instance() {
  return FindInstance<ExpandCollapse>(Log::Error,
                                      "The ExpandCollapse button is missing from the scene");
}

ExpandCollapse::ExpandCollapse() : ExpandableItem("ExpandCollapse") {
  Receive("ExpandCollapseClick", &ExpandCollapse::ExpandCollapseClick);
}

void ExpandCollapse::Update() {
  if (TheEngine().input.WasPressed(Key::H)) ExpandCollapseClick();
}

void ExpandCollapse::ExpandCollapseClick() {
  expanded_ = !expanded_;
  // The first press turns `expanded_` from true to false, so the button takes the `Expand` picture
  // while the windows slide away.
  Window().As<ui::Image>().SetSprite(SceneValues().GetString(expanded_ ? "Collapse" : "Expand"));

  const std::initializer_list<ExpandableItem*> windows = {
      ComponentsWindow::Instance(), InfoWindow::Instance(),   TakeTestWindow::Instance(),
      StepBar::Instance(),          &RevisionBox::Instance(), HelpWindow::Instance(),
      GoToScene::Instance(),        HintButton::Instance(),   KnowledgeTest::Instance()};
  for (ExpandableItem* window : windows) {
    // A scene may lack some of these windows, whose lookup then gives null.
    if (!window) continue;
    if (expanded_) {
      window->Expand();
    } else {
      window->Collapse();
    }
  }
}

}  // namespace lift
