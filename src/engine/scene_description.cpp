/*
 * Reads a scene's JSON file into one flat description, following includes depth first. Every level
 * writes into the same object, so what an included file set is already there when the including
 * file replaces its interface or model, or sets further script values. JSON failures are rethrown
 * with the path of the file they came from.
 */
#include "engine/scene_description.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content_error.h"
#include "engine/model.h"

namespace lift {
namespace {

// Scripts start in the order in which they are written, which Qt's JSON reader does not keep.
using Json = nlohmann::ordered_json;

// The scene itself has depth 0, so a chain of eight includes still loads and a ninth throws.
constexpr int kDeepestInclude = 8;

const Json::object_t& Members(const Json& json) { return json.get_ref<const Json::object_t&>(); }

// The first element decides the type of an array, so [1, "a"] throws. An empty array becomes an
// empty list of strings. Null and objects reach the last line and throw there as well.
Values::Value ToValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array() && !json.empty() && json.front().is_number()) {
    return json.get<std::vector<double>>();
  }
  return json.get<std::vector<std::string>>();
}

// The reference holds only until the next script is added, since the vector may then move its
// elements.
SceneDescription::Script& FindOrAddScript(SceneDescription& scene, const std::string& object,
                                          const std::string& type) {
  const auto found = std::ranges::find_if(scene.scripts, [&](const auto& script) {
    return script.object == object && script.type == type;
  });
  if (found != scene.scripts.end()) return *found;
  return scene.scripts.emplace_back(SceneDescription::Script{object, type, {}});
}

void ReadObjects(const Json& objects, SceneDescription& scene) {
  for (const auto& [object, scripts] : Members(objects)) {
    for (const auto& [type, values] : Members(scripts)) {
      auto& script = FindOrAddScript(scene, object, type);
      for (const auto& [key, value] : Members(values)) script.values[key] = ToValue(value);
    }
  }
}

void ReadInto(SceneDescription& scene, const Assets& assets, const std::string& name, int depth) {
  const std::string path = assets.Require(AssetKind::Scene, name);
  if (depth > kDeepestInclude) throw ContentError(path + ": the includes form a circle");
  try {
    const Json json = Json::parse(ReadFile(path));
    // Handled ahead of the loop, so that the include is read first wherever it stands in the file.
    if (json.contains("include")) ReadInto(scene, assets, json["include"], depth + 1);
    for (const auto& [key, value] : Members(json)) {
      if (key == "interface") {
        scene.interface = value;
      } else if (key == "model") {
        scene.model = LoadModel(assets.Require(AssetKind::Model, value));
      } else if (key == "objects") {
        ReadObjects(value, scene);
      } else if (key != "include") {
        throw ContentError(path + ": unknown member \"" + key + "\"");
      }
    }
  } catch (const Json::exception& failure) {
    throw ContentError(path + ": " + failure.what());
  }
}

}  // namespace

SceneDescription SceneDescription::Load(const Assets& assets, const std::string& name) {
  SceneDescription scene;
  scene.name = name;
  ReadInto(scene, assets, name, 0);
  return scene;
}

}  // namespace lift
