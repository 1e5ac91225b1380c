#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/attachments.h"
#include "engine/clip.h"

namespace lift {

class Engine;

/// The contents of a glTF file, in the engine's left-handed space.
struct Model {
  struct Node {
    std::string name;
    std::optional<std::size_t> parent;
    Transform local;
    std::optional<std::string> tag;
    std::optional<std::string> layer;
    std::optional<Renderer> renderer;
    std::optional<Collider> collider;
    std::optional<Light> light;
    std::optional<Camera> camera;

    /// The node carries a mixer, whose `clips` move the nodes `targets`.
    bool animated = false;
    std::vector<std::size_t> targets;
    std::vector<Clip> clips;
  };

  /// Parents before their children.
  std::vector<Node> nodes;
};

/// Reads a glTF file into plain data. Safe on any thread; throws a `ContentError` on a bad file.
///
/// A node's `extras`, or else its mesh's, may hold "tag", "layer", "collider" ("box" or "mesh"),
/// "visible" and "animated". A channel belongs to the nearest animated node at or above its target,
/// so one animation may give clips to several mixers. A clip's wrap mode ("hold", "loop" or "once")
/// is its animation's extra "wrap", else the one that its player's extra "wrap" maps its name to,
/// else "hold". A clip named like "open.001" is "open" when no other clip of its player has or
/// could take that name. A point light without a range may give one as its extra "range". Skins,
/// morph targets, splines and sparse accessors are refused.
std::shared_ptr<const Model> LoadModel(const std::string& path);

/// Makes a scene object of the current scene for every node of `model`.
void Instantiate(const std::shared_ptr<const Model>& model, Engine& engine);

}  // namespace lift
