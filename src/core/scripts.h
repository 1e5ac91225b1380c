#pragma once

namespace lift {

class ScriptRegistry;

/// Makes the scripts of this folder known to scene descriptions.
void RegisterCoreScripts(ScriptRegistry& registry);

}  // namespace lift
