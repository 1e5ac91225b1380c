#include "scenarios/scripts.h"

#include "engine/script_registry.h"
#include "scenarios/kestor/components.h"
#include "scenarios/kestor/inspection.h"

namespace lift {

void RegisterScenarioScripts(ScriptRegistry& registry) {
  registry.Add<SimKestorComponents>("SimKestorComponents");
  registry.Add<SimKestorComponents_US>("SimKestorComponents_US");
  registry.Add<SimKestorInspection>("SimKestorInspection");
}

}  // namespace lift
