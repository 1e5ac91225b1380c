#pragma once

namespace lift {

class ScriptRegistry;

/// Makes the scripts of this folder known to scene descriptions.
void RegisterSceneScripts(ScriptRegistry& registry);

}  // namespace lift
