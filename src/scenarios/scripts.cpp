/*
 * Enters the script classes of the modules in the script registry, each under a string key, so
 * that a script can be asked for by name where its C++ type is not known.
 */
#include "scenarios/scripts.h"

#include "engine/script_registry.h"
#include "scenarios/anchor/components.h"
#include "scenarios/anchor/inspection.h"
#include "scenarios/anchor/installation.h"
#include "scenarios/kestor/break_down.h"
#include "scenarios/kestor/components.h"
#include "scenarios/kestor/inspection.h"
#include "scenarios/kestor/operation.h"
#include "scenarios/pelvor/break_down.h"
#include "scenarios/pelvor/components.h"
#include "scenarios/pelvor/inspection.h"
#include "scenarios/pelvor/operation.h"
#include "scenarios/vorn/break_down.h"
#include "scenarios/vorn/components.h"
#include "scenarios/vorn/inspection.h"
#include "scenarios/vorn/operation.h"

namespace lift {

// Each key repeats the class name in its template argument. The key is a plain string that the
// compiler does not compare with the type, so renaming a class leaves the key as it was. A new
// module needs a line here and the include of its header.
void RegisterScenarioScripts(ScriptRegistry& registry) {
  registry.Add<SimAPComponents>("SimAPComponents");
  registry.Add<SimAPInspection>("SimAPInspection");
  registry.Add<SimAPInstallation>("SimAPInstallation");
  registry.Add<SimKestorOperation>("SimKestorOperation");
  registry.Add<SimKestorOperation_US>("SimKestorOperation_US");
  registry.Add<SimVORNOperation>("SimVORNOperation");
  registry.Add<SimOperationV>("SimOperationV");
  registry.Add<SimKestorBreakDown>("SimKestorBreakDown");
  registry.Add<SimKestorBreakDown_US>("SimKestorBreakDown_US");
  registry.Add<SimVORNBreakDown>("SimVORNBreakDown");
  registry.Add<SimBreakDownV>("SimBreakDownV");
  registry.Add<SimKestorComponents>("SimKestorComponents");
  registry.Add<SimKestorComponents_US>("SimKestorComponents_US");
  registry.Add<SimVORNComponents>("SimVORNComponents");
  registry.Add<SimComponents>("SimComponents");
  registry.Add<SimKestorInspection>("SimKestorInspection");
  registry.Add<SimKestorInspection_US>("SimKestorInspection_US");
  registry.Add<SimVORNInspection>("SimVORNInspection");
  registry.Add<SimInspectionV>("SimInspectionV");
}

}  // namespace lift
