/*
 * Parses glTF bytes into a tinygltf model and reads numbers, indices and extras out of it.
 * Accessor reads go through Locate, which checks the accessor's range once and hands back a start
 * pointer with strides; ReadVectors and ReadIndices then copy components out without further range
 * checks. Parse has to come first, since it also fills in the images that live in buffer views. A
 * missing extra yields no value, while one of the wrong type is an error.
 */
#include "engine/gltf/document.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <span>

#include "engine/text.h"

namespace lift::gltf {
namespace {

// The bytes of an accessor, known to lie inside their buffer.
struct Elements {
  // Borrowed from the document's buffer, so an Elements must not outlive its Document.
  const unsigned char* first;
  std::size_t count;
  std::size_t stride;
  std::size_t componentSize;
  int componentType;
  int components;

  // T must be as wide as componentSize, and neither index is checked here.
  template <class T>
  T Raw(std::size_t element, int component) const {
    T value;
    // The copy works at any byte offset, where a cast pointer would need one aligned for T. With
    // three packed floats, element 2, component 1 lies at 2 * 12 + 1 * 4 = 28.
    std::memcpy(&value, first + element * stride + component * componentSize, sizeof value);
    return value;
  }
};

bool Fits(std::size_t offset, std::size_t length, std::size_t size) {
  // Subtracts instead of adding, since offset + length could wrap around. The first test keeps the
  // difference from wrapping: with size 100 and offset 90, a length of 10 fits and 11 does not.
  return offset <= size && length <= size - offset;
}

std::span<const unsigned char> ViewBytes(const Document& document, int index) {
  const auto& view = At(document.bufferViews, index, "buffer view");
  const auto& buffer = At(document.buffers, view.buffer, "buffer").data;
  Require(Fits(view.byteOffset, view.byteLength, buffer.size()),
          "buffer view " + std::to_string(index) + " runs past its buffer");
  return std::span(buffer).subspan(view.byteOffset, view.byteLength);
}

Elements Locate(const Document& document, int index, int fewest, int most) {
  const auto& accessor = At(document.accessors, index, "accessor");
  const std::string name = "accessor " + std::to_string(index);
  // A sparse accessor replaces some elements with values stored elsewhere, which a plain walk by
  // stride would miss.
  Require(!accessor.sparse.isSparse, name + " is sparse");
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // tinygltf answers -1 for a type that it does not know. Both lower bounds turn that away, as
  // long as `fewest` is above 0.
  Require(components >= fewest && components <= most && componentSize > 0,
          name + " has the wrong type");
  const auto bytes = ViewBytes(document, accessor.bufferView);
  const auto size = static_cast<std::size_t>(components) * componentSize;
  // A byteStride of 0 means tightly packed, so the element's own size takes over. ViewBytes has
  // already checked the view's index.
  const std::size_t stride = std::max(document.bufferViews[accessor.bufferView].byteStride, size);
  // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at stride
  // 16 take 2 * 16 + 12 = 44 bytes. A count of 0 has to be refused first, or count - 1 would wrap.
  Require(accessor.count > 0 && accessor.count <= bytes.size() &&
              Fits(accessor.byteOffset, (accessor.count - 1) * stride + size, bytes.size()),
          name + " is empty or runs past its buffer view");
  return {&bytes[accessor.byteOffset], accessor.count,         stride,
          std::size_t(componentSize),  accessor.componentType, components};
}

// Integers are scaled by the largest value of their type, so an unsigned byte of 51 becomes 51 /
// 255 = 0.2.
float ReadComponent(const Elements& elements, std::size_t element, int component) {
  switch (elements.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return elements.Raw<float>(element, component);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return float(elements.Raw<std::uint8_t>(element, component)) / 255;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return float(elements.Raw<std::uint16_t>(element, component)) / 65535;
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return float(elements.Raw<std::int8_t>(element, component)) / 127;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return float(elements.Raw<std::int16_t>(element, component)) / 32767;
    default:
      // ReadVectors refuses any value that is not finite, so other component types end as an error
      // there.
      return NAN;
  }
}

// The bytes of an image in a buffer view have not been checked yet, so they are not touched here.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // An image given inline is copied now, still compressed; Parse copies the others once the
  // buffers can be checked. Returning true tells the parser that the image loaded.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

const tinygltf::Value* FindExtra(const tinygltf::Value& extras, const std::string& key) {
  // Extras that are not an object have no keys, so they count as lacking this one. The pointer
  // leads into `extras` and is valid only as long as it is.
  return extras.Has(key) ? &extras.Get(key) : nullptr;
}

}  // namespace

Document Parse(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepEncoded, nullptr);
  parser.SetFsCallbacks({});  // A model may not name other files.
  Document document;
  std::string error, warning;
  // The parser may look a chunk header beyond the length that it is given.
  const std::string padded = bytes + std::string(16, '\0');
  // The true length, so that the padding is not read as content.
  const auto size = static_cast<unsigned>(bytes.size());
  const bool parsed =
      bytes.starts_with("glTF")
          ? parser.LoadBinaryFromMemory(&document, &error, &warning,
                                        reinterpret_cast<const unsigned char*>(padded.data()), size)
          : parser.LoadASCIIFromString(&document, &error, &warning, padded.data(), size, "");
  // A parse that succeeds but still reports an error is refused too. Line breaks are flattened to
  // keep the message on one line.
  Require(parsed && error.empty(), "not valid glTF: " + Trimmed(ReplaceAll(error, "\n", " ")));
  // Only required extensions matter here; a file may use optional ones, which are ignored.
  for (const std::string& extension : document.extensionsRequired) {
    Require(extension == "KHR_lights_punctual", "needs the extension " + extension);
  }
  // KeepEncoded left these images empty. The buffers are complete by now, so ViewBytes can check
  // the range before the copy.
  for (tinygltf::Image& image : document.images) {
    if (image.bufferView < 0) continue;
    const auto encoded = ViewBytes(document, image.bufferView);
    image.image.assign(encoded.begin(), encoded.end());
  }
  return document;
}

// `most` must not be above 4, since each component is stored in a vec4.
std::vector<glm::vec4> ReadVectors(const Document& document, int accessor, int fewest, int most) {
  const Elements elements = Locate(document, accessor, fewest, most);
  // Integer components stand for fractions only when the accessor is marked as normalized; plain
  // integers are refused.
  bool sound = elements.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ||
               document.accessors[accessor].normalized;
  std::vector<glm::vec4> vectors(elements.count, {0, 0, 0, 1});
  for (std::size_t i = 0; i < elements.count; ++i) {
    for (int component = 0; component < elements.components; ++component) {
      vectors[i][component] = ReadComponent(elements, i, component);
      sound = sound && std::isfinite(vectors[i][component]);
    }
  }
  Require(sound, "accessor " + std::to_string(accessor) + " does not hold real numbers");
  return vectors;
}

// The values are not compared with any vertex count here; ReadPrimitive does that.
std::vector<std::uint32_t> ReadIndices(const Document& document, int accessor) {
  const Elements elements = Locate(document, accessor, 1, 1);
  const int type = elements.componentType;
  Require(type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
              type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
              type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
          "accessor " + std::to_string(accessor) + " does not hold indices");
  std::vector<std::uint32_t> indices(elements.count);
  for (std::size_t i = 0; i < elements.count; ++i) {
    // The type check has left only the widths 1, 2 and 4, so the size alone picks the right read.
    indices[i] = elements.componentSize == 1   ? elements.Raw<std::uint8_t>(i, 0)
                 : elements.componentSize == 2 ? elements.Raw<std::uint16_t>(i, 0)
                                               : elements.Raw<std::uint32_t>(i, 0);
  }
  return indices;
}

// `count` may be at most 4. Components beyond it keep the fallback's value, so a color of three
// numbers with the fallback 0, 0, 0, 1 gets an alpha of 1.
glm::vec4 ReadNumbers(const std::vector<double>& numbers, std::size_t count, glm::vec4 fallback) {
  Require(numbers.empty() || numbers.size() == count,
          "a property needs " + std::to_string(count) + " numbers");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Checked before the cast, which is undefined for a double beyond the range of float. The
    // comparison is false for NaN, so that is refused as well.
    Require(std::abs(numbers[i]) <= std::numeric_limits<float>::max(), "a number is too large");
    fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
  }
  return fallback;
}

tinygltf::Value NodeExtras(const Document& document, const tinygltf::Node& node) {
  tinygltf::Value::Object merged;
  const auto add = [&](const tinygltf::Value& extras) {
    // Extras that are not an object add nothing.
    for (const std::string& key : extras.IsObject() ? extras.Keys() : std::vector<std::string>{}) {
      merged.insert_or_assign(key, extras.Get(key));
    }
  };
  if (node.mesh != -1) add(At(document.meshes, node.mesh, "mesh").extras);
  // Added second, so that insert_or_assign lets the node's value replace the mesh's: a layer "a"
  // on the mesh and "b" on the node give "b".
  add(node.extras);
  return tinygltf::Value(std::move(merged));
}

std::optional<std::string> ExtraString(const tinygltf::Value& extras, const std::string& key) {
  const tinygltf::Value* value = FindExtra(extras, key);
  if (!value) return {};
  Require(value->IsString(), "\"" + key + "\" must be a string");
  return value->Get<std::string>();
}

std::optional<bool> ExtraFlag(const tinygltf::Value& extras, const std::string& key) {
  const tinygltf::Value* value = FindExtra(extras, key);
  if (!value) return {};
  // Some authoring tools can only write a flag as 0 or 1.
  if (value->IsInt()) return value->GetNumberAsInt() != 0;
  Require(value->IsBool(), "\"" + key + "\" must be true or false");
  return value->Get<bool>();
}

std::optional<float> ExtraNumber(const tinygltf::Value& extras, const std::string& key) {
  const tinygltf::Value* value = FindExtra(extras, key);
  if (!value) return {};
  // Integers pass as well as reals. A value such as 1e39 is finite as a double but does not fit a
  // float, so it is refused before the cast.
  Require(value->IsNumber() && std::isfinite(value->GetNumberAsDouble()) &&
              std::abs(value->GetNumberAsDouble()) <= std::numeric_limits<float>::max(),
          "\"" + key + "\" must be a number");
  return static_cast<float>(value->GetNumberAsDouble());
}

Color ToColor(const glm::vec4& linear) {
  // glm clamps each channel to 0 to 1 before the curve, which takes 0.5 to about 0.735. Alpha is
  // not a light value and passes unchanged.
  const Vec3 srgb = glm::convertLinearToSRGB(Vec3(linear));
  return {srgb.r, srgb.g, srgb.b, linear.a};
}

}  // namespace lift::gltf
