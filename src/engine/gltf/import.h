#pragma once

#include <string>

#include "engine/model.h"

namespace lift::gltf {

/// Reads the bytes of a self-contained .glb or .gltf file. Throws when anything in it is amiss.
Model Import(const std::string& bytes);

}  // namespace lift::gltf
