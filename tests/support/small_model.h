#pragma once

#include <string>

namespace lift::test {

/// The bytes of a small .glb, after the JSON Patch `patch` was applied to its JSON.
///
/// A camera at the origin looks at a wall whose texture is green above and blue below. Before the
/// wall, on the left, hangs the red clickable "Tile" inside its shell "hover_tile". The clip
/// "slide" of the node "Rail" takes it up and to the right in one second. Accessors 6 and 7 hold
/// a grey of 0.2 for each corner of the tile, in unsigned shorts and in floats.
std::string SmallModel(const std::string& patch = "[]");

}  // namespace lift::test
