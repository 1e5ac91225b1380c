#include "scenarios/scripts.h"

#include "engine/script_registry.h"

namespace lift {

void RegisterScenarioScripts([[maybe_unused]] ScriptRegistry& registry) {}

}  // namespace lift
