#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/values.h"

namespace lift {

struct Model;

/// What a scene holds, as declared in its JSON file:
///
///     {
///       "include": "module",              another description, whose contents come first
///       "interface": "hud/Hud.qml",       the scene's Qt Quick interface
///       "model": "sim_inspection_kestor", its glTF file
///       "objects": {"Lamp": {"SwitchLight": {"switchLight": "LampLit"}}}
///     }
///
/// Every member is optional. `objects` puts scripts, with their values, on the model's node of that
/// name, or else on a new object, which is tied to the interface item of that name if there is one.
/// Naming an included script again sets further values on it.
struct SceneDescription {
  struct Script {
    std::string object;
    std::string type;
    Values::Map values;
  };

  /// Reads the description and its model. Safe on any thread; throws a `ContentError`.
  static SceneDescription Load(const Assets& assets, const std::string& name);

  std::string name;
  std::string interface;
  std::shared_ptr<const Model> model;
  std::vector<Script> scripts;
};

}  // namespace lift
