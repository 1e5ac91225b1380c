#pragma once

#include <memory>
#include <string>

namespace lift {

class Engine;
struct Model;

/// Reads a glTF file into plain data. Safe on any thread; throws a `ContentError` on a bad file.
std::shared_ptr<const Model> LoadModel(const std::string& path);

/// Makes a scene object of the current scene for every node of `model`.
void Instantiate(const std::shared_ptr<const Model>& model, Engine& engine);

}  // namespace lift
