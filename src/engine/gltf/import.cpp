/*
 * Builds a Model from the bytes of a glTF file. Import parses them, reads the renderers once, then
 * walks the chosen scene and lets ReadNode turn each file node into a model node. Nodes are stored
 * in the order of the walk, so a parent precedes its children and is named by its index. ReadClips
 * comes last because it needs the finished nodes and the complete map from file indices to model
 * indices.
 */
#include "engine/gltf/import.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/gltf/document.h"

namespace lift::gltf {
namespace {

Transform Decompose(const std::vector<double>& numbers) {
  Require(numbers.size() == 16, "a matrix needs 16 numbers");
  const Mat4 matrix(glm::make_mat4(numbers.data()));
  glm::mat3 axes(matrix);
  // glTF matrices are stored by column, so the first three columns are the node's axes and their
  // lengths its scale.
  Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  const float volume = glm::determinant(axes);
  // One test refuses a determinant that is zero, subnormal, infinite or NaN, so the division below
  // never meets an axis of length 0.
  Require(std::isnormal(volume), "its matrix is degenerate");
  // A rotation cannot mirror, so a negative determinant goes into the sign of one scale. For the
  // axes (-2, 0, 0), (0, 1, 0), (0, 0, 1) the volume is -2, scale.x becomes -2, and the division
  // leaves the identity.
  if (volume < 0) scale.x = -scale.x;
  for (int axis = 0; axis < 3; ++axis) axes[axis] /= scale[axis];
  return {matrix[3], glm::quat_cast(axes), scale};
}

Transform ReadTransform(const tinygltf::Node& node) {
  // A matrix takes the place of the three separate parts. Absent parts become no movement, no
  // rotation (glTF puts w last) and a scale of 1.
  const Transform pose = node.matrix.empty()
                             ? Transform{ReadNumbers(node.translation, 3, glm::vec4(0)),
                                         ToRotation(ReadNumbers(node.rotation, 4, {0, 0, 0, 1})),
                                         ReadNumbers(node.scale, 3, glm::vec4(1))}
                             : Decompose(node.matrix);
  // ReadPrimitive passes positions and normals through MirrorVector too; the two must stay in
  // step, or meshes and nodes would disagree.
  return {MirrorVector(pose.position), MirrorRotation(pose.rotation), pose.scale};
}

Camera ReadCamera(const tinygltf::Camera& source) {
  const auto& lens = source.perspective;
  Require(source.type == "perspective", "only perspective cameras are supported");
  Camera camera{glm::degrees(static_cast<float>(lens.yfov)), static_cast<float>(lens.znear)};
  // 0 means that the file gives no far plane, so the camera keeps its default.
  if (lens.zfar != 0) camera.farPlane = static_cast<float>(lens.zfar);
  // Every comparison is false for NaN, so a broken number fails here too.
  Require(camera.verticalFovDegrees > 0 && camera.verticalFovDegrees < 180 &&
              camera.nearPlane > 0 && camera.farPlane > camera.nearPlane,
          "its camera sees nothing");
  return camera;
}

// Lights other than point lights are left out, since the view brings its own even light. Blender
// drops a light's range, but keeps its extras.
std::optional<Light> ReadLight(const Document& document, const tinygltf::Node& node) {
  // The node's extension holds only an index; the light itself is in the document's list.
  const auto extension = node.extensions.find("KHR_lights_punctual");
  if (extension == node.extensions.end() || !extension->second.Has("light")) return {};
  const auto& source =
      At(document.lights, extension->second.Get("light").GetNumberAsInt(), "light");
  if (source.type != "point") return {};
  Light light{ToColor(ReadNumbers(source.color, 3, glm::vec4(1))),
              static_cast<float>(source.intensity)};
  // 0 means that the file gives no range. The light's own extras are tried next, and without them
  // the default of Light stays.
  if (source.range > 0) {
    light.range = static_cast<float>(source.range);
  } else if (const auto range = ExtraNumber(source.extras, "range")) {
    Require(*range > 0, "a light's range must be above 0");
    light.range = *range;
  }
  // Reads the node's own extras, not the merged ones, so a flag on the mesh does not switch off
  // the light.
  light.enabled = ExtraFlag(node.extras, "visible").value_or(true);
  return light;
}

Model::Node ReadNode(const Document& document, const tinygltf::Node& source,
                     const std::vector<Renderer>& renderers) {
  Require(source.skin == -1, "skins are not supported");
  const tinygltf::Value extras = NodeExtras(document, source);
  Model::Node node;
  node.name = source.name;
  node.local = ReadTransform(source);
  node.tag = ExtraString(extras, "tag");
  node.layer = ExtraString(extras, "layer");
  node.animated = ExtraFlag(extras, "animated").value_or(false);
  node.light = ReadLight(document, source);
  if (source.camera != -1) node.camera = ReadCamera(At(document.cameras, source.camera, "camera"));
  if (source.mesh != -1) {
    // Renderers are in the order of the file's meshes, so the mesh index fits both. The node gets
    // its own copy, and hiding it leaves other nodes with the same mesh visible.
    node.renderer = At(renderers, source.mesh, "mesh");
    node.renderer->enabled = ExtraFlag(extras, "visible").value_or(true);
  }
  if (const auto shape = ExtraString(extras, "collider")) {
    Require(shape == "box" || shape == "mesh", "unknown collider \"" + *shape + "\"");
    // The collider takes its mesh from the renderer, so this block must come after the one that
    // sets it.
    Require(node.renderer.has_value(), "a collider needs a mesh");
    node.collider = {shape == "box" ? Collider::Shape::Box : Collider::Shape::Mesh,
                     node.renderer->mesh};
  }
  return node;
}

}  // namespace

Model Import(const std::string& bytes) {
  const Document document = Parse(bytes);
  const std::vector<Renderer> renderers = ReadRenderers(document);
  // A file that names no default scene has -1 here, and its first scene is taken.
  const auto& scene = At(document.scenes, std::max(document.defaultScene, 0), "scene");

  // Depth first, on a stack of our own so that no file can overflow the real one.
  std::vector<std::pair<int, std::optional<std::size_t>>> pending;
  const auto visit = [&](const std::vector<int>& nodes, std::optional<std::size_t> parent) {
    // Pushed in reverse, so that they are popped in file order: for children 4 and 7, 7 goes in
    // first and 4 is visited first.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
      pending.emplace_back(*node, parent);
    }
  };
  Model model;
  std::map<int, std::size_t> places;
  for (visit(scene.nodes, {}); !pending.empty();) {
    // A copy, since the entry is gone after pop_back.
    const auto [index, parent] = pending.back();
    pending.pop_back();
    const tinygltf::Node& source = At(document.nodes, index, "node");
    // Refuses a node with two parents and also a cycle, which would otherwise keep the loop
    // running for ever.
    Require(places.emplace(index, model.nodes.size()).second,
            "node \"" + source.name + "\" occurs twice in the hierarchy");
    // The size is the index that this node is about to get, so its children must be queued before
    // push_back.
    visit(source.children, model.nodes.size());
    model.nodes.push_back(
        Reading("node", source.name, [&] { return ReadNode(document, source, renderers); }));
    model.nodes.back().parent = parent;
  }
  ReadClips(document, places, model);
  return model;
}

}  // namespace lift::gltf
