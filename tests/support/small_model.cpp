/*
 * Assembles a binary glTF file in memory from a JSON template and a list of raw byte blocks. Each
 * block is appended to one buffer and described by a buffer view, so a block's place in the list
 * is the index that the template uses. The caller's patch is applied once the views and the buffer
 * are listed, and the result is packed as a header and two padded chunks.
 */
#include "support/small_model.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace lift::test {
namespace {

// Leaves out "bufferViews" and "buffers", which SmallModel adds. The view numbers here depend on
// the order of its list: the image reads view 6, which is why accessors 6 and 7 read views 7 and
// 8.
constexpr char kJson[] = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0, 3, 4]}],
  "nodes": [
    {"name": "Rail", "children": [1], "extras": {"animated": true}},
    {"name": "Tile", "mesh": 0, "translation": [-1, 0, -4], "children": [2],
     "extras": {"layer": "mouseOver", "collider": "box"}},
    {"name": "hover_tile", "mesh": 0, "extras": {"tag": "click_object", "visible": false}},
    {"name": "Wall", "mesh": 1, "translation": [0, 0, -6], "scale": [20, 8, 1]},
    {"name": "Main Camera", "camera": 0}
  ],
  "cameras": [{"type": "perspective", "perspective": {"yfov": 1, "znear": 0.1}}],
  "meshes": [
    {"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 2}, "indices": 1, "material": 0}]},
    {"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 3}, "indices": 1, "material": 1}]}
  ],
  "materials": [
    {"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 0, 1]}},
    {"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}
  ],
  "textures": [{"source": 0}],
  "images": [{"bufferView": 6, "mimeType": "image/png"}],
  "animations": [{
    "name": "slide",
    "samplers": [{"input": 4, "output": 5}],
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]
  }],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
    {"bufferView": 1, "componentType": 5123, "type": "SCALAR", "count": 6},
    {"bufferView": 2, "componentType": 5121, "type": "VEC4", "count": 4, "normalized": true},
    {"bufferView": 3, "componentType": 5123, "type": "VEC2", "count": 4, "normalized": true},
    {"bufferView": 4, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 5, "componentType": 5126, "type": "VEC3", "count": 2},
    {"bufferView": 7, "componentType": 5123, "type": "VEC4", "count": 4, "normalized": true},
    {"bufferView": 8, "componentType": 5126, "type": "VEC3", "count": 4}
  ]
})";

// Copies the values as they lie in memory, so T must be a plain number type. glTF is
// little-endian, and the bytes only fit it on a host that is too.
template <class T>
std::string Bytes(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

template <class T>
std::vector<T> Repeated(const std::vector<T>& values, int times) {
  std::vector<T> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), values.begin(), values.end());
  return all;
}

std::string WallPicture() {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y) {
    // Row 0 is the top of a QImage, so rows 0 to 7 are the green upper half.
    for (int x = 0; x < 16; ++x) image.setPixelColor(x, y, y < 8 ? Qt::green : Qt::blue);
  }
  QBuffer png;
  image.save(&png, "PNG");
  return png.data().toStdString();
}

std::string Chunk(const std::string& type, std::string data, char padding) {
  // Fills up to a multiple of 4, as the format demands. The negation wraps around in unsigned
  // arithmetic: 5 bytes give a remainder of 3 and grow to 8, while 8 bytes give 0 and stay as they
  // are.
  data.append(-data.size() % 4, padding);
  // The length is taken after the padding, so it counts the filler too.
  return Bytes<std::uint32_t>({std::uint32_t(data.size())}) + type + data;
}

}  // namespace

std::string SmallModel(const std::string& patch) {
  auto json = nlohmann::json::parse(kJson);
  std::string binary;
  // In order: corners, triangle indices, colours, texture coordinates, key times, key positions,
  // picture and the two greys. A new block belongs at the end, since one in the middle would shift
  // the indices in the template. The lower corners have a v of 65535, which is 1, and the upper
  // ones 0, so the picture stands upright.
  for (const std::string& view : {
           Bytes<float>({-0.5, -0.5, 0, 0.5, -0.5, 0, 0.5, 0.5, 0, -0.5, 0.5, 0}),
           Bytes<std::uint16_t>({0, 1, 2, 0, 2, 3}),
           // Magenta, which makes the yellow material red.
           Bytes(std::vector<std::uint32_t>(4, 0xffff00ff)),
           Bytes<std::uint16_t>({0, 65535, 65535, 65535, 65535, 0, 0, 0}),
           Bytes<float>({0, 1}),
           Bytes<float>({-1, 0, -4, 1, 1, -4}),
           WallPicture(),
           // A grey of 0.2 at each corner, in unsigned shorts as Blender writes colours, and in
           // floats.
           Bytes(Repeated<std::uint16_t>({13107, 13107, 13107, 65535}, 4)),
           Bytes(Repeated<float>({0.2f, 0.2f, 0.2f}, 4)),
       }) {
    // The offset is the size of the buffer before this block is added, so the append has to come
    // after. The first block starts at 0, and the second at 48, behind 12 floats of 4 bytes.
    json["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", view.size()}});
    binary += view;
  }
  json["buffers"].push_back({{"byteLength", binary.size()}});
  // As the patch comes this late, it can also change the views and the buffer length. A patch that
  // doesn't apply throws.
  const std::string chunks = Chunk("JSON", json.patch(nlohmann::json::parse(patch)).dump(), ' ') +
                             Chunk({"BIN\0", 4}, binary, '\0');
  // The total counts the 12 bytes of this header: the magic word, the version 2 and the total
  // itself.
  return "glTF" + Bytes<std::uint32_t>({2, std::uint32_t(chunks.size() + 12)}) + chunks;
}

}  // namespace lift::test
