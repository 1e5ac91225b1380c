/*
 * Binds component classes to names in the registry it is given. RegisterUiScripts is one flat
 * list, with the header of each class included above it. Only classes that can be created belong
 * here, so the abstract Presenter is absent.
 */
#include "ui/scripts.h"

#include "engine/script_registry.h"
#include "ui/click_icon.h"
#include "ui/components_v.h"
#include "ui/components_window.h"
#include "ui/drag_panel.h"
#include "ui/expand_collapse.h"
#include "ui/fade.h"
#include "ui/go_to_scene.h"
#include "ui/help_image.h"
#include "ui/help_v.h"
#include "ui/help_window.h"
#include "ui/hint_button.h"
#include "ui/info_v.h"
#include "ui/info_window.h"
#include "ui/knowledge_check.h"
#include "ui/knowledge_test.h"
#include "ui/ladder_select.h"
#include "ui/message_window.h"
#include "ui/multi_window.h"
#include "ui/resize_panel.h"
#include "ui/revision_box.h"
#include "ui/step_bar.h"
#include "ui/take_test_window.h"
#include "ui/test_window.h"

namespace lift {

// The compiler checks the class but not the string, so a misspelt name still builds. Here each
// string equals its class name. A new component needs both its include and its own line.
void RegisterUiScripts(ScriptRegistry& registry) {
  registry.Add<ClickIcon>("ClickIcon");
  registry.Add<ComponentsV>("ComponentsV");
  registry.Add<ComponentsWindow>("ComponentsWindow");
  registry.Add<DragPanel>("DragPanel");
  registry.Add<ExpandCollapse>("ExpandCollapse");
  registry.Add<Fade>("Fade");
  registry.Add<GoToScene>("GoToScene");
  registry.Add<HelpImage>("HelpImage");
  registry.Add<HelpV>("HelpV");
  registry.Add<HelpWindow>("HelpWindow");
  registry.Add<HintButton>("HintButton");
  registry.Add<InfoV>("InfoV");
  registry.Add<InfoWindow>("InfoWindow");
  registry.Add<KnowledgeCheck>("KnowledgeCheck");
  registry.Add<KnowledgeTest>("KnowledgeTest");
  registry.Add<LadderSelect>("LadderSelect");
  registry.Add<MessageWindow>("MessageWindow");
  registry.Add<MultiWindow>("MultiWindow");
  registry.Add<ResizePanel>("ResizePanel");
  registry.Add<RevisionBox>("RevisionBox");
  registry.Add<StepBar>("StepBar");
  registry.Add<TakeTestWindow>("TakeTestWindow");
  registry.Add<TestWindow>("TestWindow");
}

}  // namespace lift
