#include "scene/scripts.h"

#include "engine/script_registry.h"

namespace lift {

void RegisterSceneScripts([[maybe_unused]] ScriptRegistry& registry) {}

}  // namespace lift
