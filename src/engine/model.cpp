/*
 * Loads a glTF file into a shared, constant `Model` and builds scene objects from it.
 * `Instantiate` first creates all objects and then binds the animations, because a mixer may move
 * nodes that come later in the list.
 */
#include "engine/model.h"

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/content_error.h"
#include "engine/engine.h"
#include "engine/gltf/import.h"

namespace lift {

std::shared_ptr<const Model> LoadModel(const std::string& path) {
  const std::string bytes = ReadFile(path);
  try {
    return std::make_shared<Model>(gltf::Import(bytes));
  } catch (const std::exception& error) {
    // Whatever the import throws leaves as a `ContentError` that names the file. `ReadFile` stands
    // outside the `try`, so its own errors pass unchanged.
    throw ContentError(path + ": " + error.what());
  }
}

void Instantiate(const std::shared_ptr<const Model>& model, Engine& engine) {
  std::vector<SceneObject*> objects;
  // `objects[i]` is made from `nodes[i]`, so indices into one fit the other. A parent's entry
  // exists by the time it is looked up, since parents come first.
  for (const Model::Node& node : model->nodes) {
    SceneObject& object =
        engine.CreateObject(node.name, node.parent ? objects[*node.parent] : nullptr);
    object.local = node.local;
    // A node without a tag or layer keeps what `CreateObject` gave the object.
    object.tag = node.tag.value_or(object.tag);
    object.layer = node.layer.value_or(object.layer);
    object.renderer = node.renderer;
    object.collider = node.collider;
    object.light = node.light;
    object.camera = node.camera;
    objects.push_back(&object);
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Model::Node& node = model->nodes[i];
    if (!node.animated) continue;
    std::vector<SceneObject*> targets;
    targets.reserve(node.targets.size());
    for (const std::size_t target : node.targets) targets.push_back(objects[target]);
    std::vector<std::shared_ptr<const Clip>> clips;
    clips.reserve(node.clips.size());
    // The pointer refers to the clip but shares ownership of the whole model, which thus lives as
    // long as any mixer uses one of its clips.
    for (const Clip& clip : node.clips) clips.emplace_back(model, &clip);
    objects[i]->AddComponent<Animation>().Bind(targets, clips);
  }
}

}  // namespace lift
