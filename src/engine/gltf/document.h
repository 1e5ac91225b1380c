#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content_error.h"
#include "engine/model.h"

// What the parts of the glTF import share. Nothing in a file is trusted: every index and range is
// checked here before it is used, and a `ContentError` says what is wrong.

namespace lift::gltf {

using Document = tinygltf::Model;

inline void Require(bool holds, const std::string& problem) {
  if (!holds) throw ContentError(problem);
}

template <class T>
const T& At(const std::vector<T>& items, int index, const std::string& kind) {
  Require(index >= 0 && static_cast<std::size_t>(index) < items.size(),
          kind + " " + std::to_string(index) + " does not exist");
  return items[static_cast<std::size_t>(index)];
}

/// Runs `read`, and puts the kind and name of the thing before any problem that it finds.
auto Reading(const std::string& kind, const std::string& name, auto read) {
  try {
    return read();
  } catch (const ContentError& error) {
    throw ContentError(kind + " \"" + name + "\": " + error.what());
  }
}

/// Images are left encoded.
Document Parse(const std::string& bytes);

/// The elements of an accessor with `fewest` to `most` components. Absent components are 0, or 1
/// for the fourth.
std::vector<glm::vec4> ReadVectors(const Document& document, int accessor, int fewest, int most);
std::vector<std::uint32_t> ReadIndices(const Document& document, int accessor);
/// A property of `count` finite numbers; `fallback` when it is absent.
glm::vec4 ReadNumbers(const std::vector<double>& numbers, std::size_t count, glm::vec4 fallback);

/// A node's `extras` over those of its mesh: Blender keeps the custom properties of a mesh's data
/// with the mesh.
tinygltf::Value NodeExtras(const Document& document, const tinygltf::Node& node);
/// A member of `extras`; none when it is absent.
std::optional<std::string> ExtraString(const tinygltf::Value& extras, const std::string& key);
std::optional<bool> ExtraFlag(const tinygltf::Value& extras, const std::string& key);
std::optional<float> ExtraNumber(const tinygltf::Value& extras, const std::string& key);

/// Linear to sRGB.
Color ToColor(const glm::vec4& linear);

/// One renderer for each mesh of the file.
std::vector<Renderer> ReadRenderers(const Document& document);
/// Hands the file's animations to the animated nodes. `places` leads from a node's index in the
/// file to its index in `model`.
void ReadClips(const Document& document, const std::map<int, std::size_t>& places, Model& model);

}  // namespace lift::gltf
