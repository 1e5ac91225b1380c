/*
 * Builds the file's renderers from the bottom up: textures, then the materials that point to them,
 * then the meshes with their materials. ReadAll keeps the order of the file, so a glTF index can
 * be used on its results directly. A primitive's attributes and indices are checked against its
 * vertex count before any normals are computed from them.
 */
#include <QImage>
#include <algorithm>
#include <numeric>

#include "engine/gltf/document.h"

namespace lift::gltf {
namespace {

std::shared_ptr<const Texture> ReadTexture(const Document& document,
                                           const tinygltf::Texture& source) {
  // These are still the compressed bytes that Parse left here. A texture without a source has
  // index -1, which At refuses.
  const auto& encoded = At(document.images, source.source, "image").image;
  // Qt recognizes the format from the content. A failed decode gives a null image, which stays
  // null through the conversion and is caught below.
  const QImage image = QImage::fromData(QByteArrayView(encoded.data(), std::ssize(encoded)))
                           .convertToFormat(QImage::Format_RGBA8888);
  Require(!image.isNull(), "image " + std::to_string(source.source) + " cannot be decoded");
  // The horizontal wrap mode decides for the whole texture. Without a sampler it repeats, as glTF
  // prescribes.
  const bool clamped =
      source.sampler >= 0 &&
      At(document.samplers, source.sampler, "sampler").wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  // Four bytes per pixel always meet Qt's 32-bit row alignment, so the rows have no padding and
  // can be copied as one block.
  return std::make_shared<Texture>(Texture{
      image.width(), image.height(), {image.bits(), image.bits() + image.sizeInBytes()}, !clamped});
}

std::shared_ptr<Material> ReadMaterial(
    const tinygltf::Material& source, const std::vector<std::shared_ptr<const Texture>>& textures) {
  const auto& surface = source.pbrMetallicRoughness;
  auto material = std::make_shared<Material>();
  // An absent base color is white, and an absent emissive color below is black.
  material->color = ToColor(ReadNumbers(surface.baseColorFactor, 4, glm::vec4(1)));
  material->emissive = ToColor(ReadNumbers(source.emissiveFactor, 3, {0, 0, 0, 1}));
  if (const int texture = surface.baseColorTexture.index; texture != -1) {
    material->texture = At(textures, texture, "texture");
  }
  material->metallic = static_cast<float>(surface.metallicFactor);
  material->roughness = static_cast<float>(surface.roughnessFactor);
  material->blendsAlpha = source.alphaMode == "BLEND";
  // glTF ignores the alpha of an opaque material, so a factor of 0.3 must not make it faint.
  if (!material->blendsAlpha) material->color.a = 1;
  // The parser fills in a cutoff for other modes as well, so it is taken over only where it
  // applies.
  if (source.alphaMode == "MASK") material->alphaCutoff = static_cast<float>(source.alphaCutoff);
  material->doubleSided = source.doubleSided;
  return material;
}

// Each vertex gets the mean of the faces that meet in it.
void MakeNormals(Primitive& primitive) {
  // Needs whole triangles, indices within the vertices, and normals that start at zero;
  // ReadPrimitive sees to the first two before the call.
  for (std::size_t i = 0; i < primitive.indices.size(); i += 3) {
    Vertex& a = primitive.vertices[primitive.indices[i]];
    Vertex& b = primitive.vertices[primitive.indices[i + 1]];
    Vertex& c = primitive.vertices[primitive.indices[i + 2]];
    // The operands are in the reverse of the usual counterclockwise order, because the positions
    // were mirrored and that turns the winding round. The length is twice the triangle's area, so
    // larger faces weigh more in the mean.
    const Vec3 normal = glm::cross(c.position - a.position, b.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : primitive.vertices) {
    // The sum is zero when no face uses the vertex or when its faces cancel out. Normalizing it
    // would divide by zero, so a fixed unit vector stands in.
    vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : Vec3(0, 1, 0);
  }
}

Primitive ReadPrimitive(const Document& document, const tinygltf::Primitive& source) {
  Require(source.mode == TINYGLTF_MODE_TRIANGLES, "only triangles can be drawn");
  Require(source.targets.empty(), "morph targets are not supported");
  Primitive primitive;
  auto& vertices = primitive.vertices;
  // Returns false only when the attribute is absent; bad data throws.
  const auto read = [&](const std::string& name, int fewest, int most, auto store) {
    const auto attribute = source.attributes.find(name);
    if (attribute == source.attributes.end()) return false;
    const auto values = ReadVectors(document, attribute->second, fewest, most);
    // The first attribute read sets the vertex count, so POSITION has to come first. It cannot be
    // empty, since Locate refuses an empty accessor.
    if (vertices.empty()) vertices.resize(values.size());
    Require(values.size() == vertices.size(), name + " and POSITION differ in length");
    for (std::size_t i = 0; i < values.size(); ++i) store(vertices[i], values[i]);
    return true;
  };
  Require(read("POSITION", 3, 3, [](Vertex& v, const Vec3& p) { v.position = MirrorVector(p); }),
          "POSITION is missing");
  // Texture coordinates and colors are optional, so the result is dropped. A color of three
  // components gets an alpha of 1 from ReadVectors.
  read("TEXCOORD_0", 2, 2, [](Vertex& v, const Vec2& uv) { v.uv = uv; });
  read("COLOR_0", 3, 4, [](Vertex& v, const glm::vec4& color) { v.color = color; });
  for (const Vertex& vertex : vertices) primitive.bounds.Grow(vertex.position);

  if (source.indices != -1) {
    primitive.indices = ReadIndices(document, source.indices);
  } else {
    primitive.indices.resize(vertices.size());
    // Without indices the vertices form triangles in order: 6 vertices give 0 to 5, which is two
    // triangles.
    std::iota(primitive.indices.begin(), primitive.indices.end(), 0);
  }
  Require(primitive.indices.size() % 3 == 0, "the indices do not make whole triangles");
  // The maximum of an empty range is undefined, but both branches above leave at least one index.
  Require(std::ranges::max(primitive.indices) < vertices.size(), "an index names no vertex");
  // Read last, because MakeNormals follows the indices and needs them checked.
  if (!read("NORMAL", 3, 3, [](Vertex& v, const Vec3& n) { v.normal = MirrorVector(n); })) {
    MakeNormals(primitive);
  }
  return primitive;
}

Renderer ReadRenderer(const Document& document, const tinygltf::Mesh& source,
                      const std::vector<std::shared_ptr<Material>>& materials) {
  Require(!source.primitives.empty(), "it has no primitives");
  auto mesh = std::make_shared<Mesh>();
  Renderer renderer{mesh, {}};
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // The reference is used only within this pass, since the next emplace_back may move the
    // primitives.
    const Bounds& bounds = mesh->primitives.emplace_back(ReadPrimitive(document, primitive)).bounds;
    mesh->bounds.Grow(bounds.min);
    mesh->bounds.Grow(bounds.max);
    // Keeps the materials in step with the primitives: entry i belongs to primitive i, even when
    // the file gives it no material.
    renderer.materials.push_back(primitive.material == -1
                                     ? std::make_shared<Material>()
                                     : At(materials, primitive.material, "material"));
  }
  return renderer;
}

// Reads every item, naming it by its number when it has no name.
template <class Item, class Read>
auto ReadAll(const std::string& kind, const std::vector<Item>& items, Read read) {
  std::vector<std::invoke_result_t<Read, Item>> results;
  for (const Item& item : items) {
    // The number of results so far is the index of the current item, so a problem in the third
    // unnamed mesh is reported for mesh "2".
    const std::string name = item.name.empty() ? std::to_string(results.size()) : item.name;
    results.push_back(Reading(kind, name, [&] { return read(item); }));
  }
  return results;
}

}  // namespace

std::vector<Renderer> ReadRenderers(const Document& document) {
  const auto textures = ReadAll("texture", document.textures,
                                [&](const auto& item) { return ReadTexture(document, item); });
  const auto materials = ReadAll("material", document.materials,
                                 [&](const auto& item) { return ReadMaterial(item, textures); });
  return ReadAll("mesh", document.meshes,
                 [&](const auto& item) { return ReadRenderer(document, item, materials); });
}

}  // namespace lift::gltf
