/*
 * Makes the core component types known to the script registry, each under a text name. The groups
 * cover the screens, the state and text scripts, and the aids.
 */
#include "core/scripts.h"

#include "core/aids/debug_panel.h"
#include "core/aids/fps_display.h"
#include "core/aids/scorm_manager.h"
#include "core/aids/states_solvane.h"
#include "core/screens/end_module.h"
#include "core/screens/error_gui.h"
#include "core/screens/introduction.h"
#include "core/screens/launch.h"
#include "core/screens/main_menu.h"
#include "core/screens/module_selection.h"
#include "core/screens/passcode.h"
#include "core/states.h"
#include "core/text_util.h"
#include "engine/script_registry.h"

namespace lift {

// The names are plain strings that the compiler does not compare with the types, so renaming a
// class leaves its registered name as it was. A further core script needs both its include and an
// entry here.
void RegisterCoreScripts(ScriptRegistry& registry) {
  registry.Add<Begin>("Begin");
  registry.Add<ChooseLanguage>("ChooseLanguage");
  registry.Add<Passcode>("Passcode");
  registry.Add<Loading>("Loading");
  registry.Add<MainMenu>("MainMenu");
  registry.Add<ModuleSelection>("ModuleSelection");
  registry.Add<Introduction>("Introduction");
  registry.Add<EndModule>("EndModule");
  registry.Add<ErrorGUI>("ErrorGUI");

  registry.Add<States>("States");
  registry.Add<TranslateUI>("TranslateUI");
  registry.Add<Version>("Version");

  registry.Add<DebugPanel>("DebugPanel");
  registry.Add<FPSDisplay>("FPSDisplay");
  registry.Add<ScormManager>("ScormManager");
  registry.Add<States_solvane>("States_solvane");
}

}  // namespace lift
