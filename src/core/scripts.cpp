#include "core/scripts.h"

#include "engine/script_registry.h"

namespace lift {

void RegisterCoreScripts([[maybe_unused]] ScriptRegistry& registry) {}

}  // namespace lift
