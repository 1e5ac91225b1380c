#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace lift {

/// A picture of 8-bit sRGB pixels with straight alpha, row by row from the top.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool repeats = true;
};

/// How a surface looks. With an alpha of 0 or less it is not drawn at all.
struct Material {
  bool IsOpaque() const { return color.a >= 1 && !blendsAlpha && !shell; }

  /// Multiplied by the texture and the vertex colours.
  Color color;
  Color emissive{0, 0, 0, 1};
  std::shared_ptr<const Texture> texture;
  float metallic = 0;
  float roughness = 1;
  /// The alpha of the texture and of the vertex colours makes the surface see-through.
  bool blendsAlpha = false;
  /// Above 0: the surface has holes where its texture's alpha is less than this.
  float alphaCutoff = 0;
  bool doubleSided = false;
  /// A glowing skin over another surface: it ignores the light and is strongest at its outline.
  bool shell = false;

  bool operator==(const Material&) const = default;
};

/// A new copy of the material asset `name`, a JSON object with the optional members "color"
/// ([r, g, b, a]), "emissive" ([r, g, b, 1]) and "shell". Logs an error and returns an unseen
/// material when the asset is missing or malformed.
std::shared_ptr<Material> LoadMaterial(const std::string& name);

}  // namespace lift
