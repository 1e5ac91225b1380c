#include "scenarios/scripts.h"

#include "engine/script_registry.h"
#include "scenarios/kestor/inspection.h"

namespace lift {

void RegisterScenarioScripts(ScriptRegistry& registry) {
  registry.Add<SimKestorInspection>("SimKestorInspection");
}

}  // namespace lift
