#include "ui/scripts.h"

#include "engine/script_registry.h"

namespace lift {

void RegisterUiScripts([[maybe_unused]] ScriptRegistry& registry) {}

}  // namespace lift
