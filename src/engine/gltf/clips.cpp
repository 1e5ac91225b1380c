/*
 * Turns the animations of a glTF document into clips on the model's animated nodes, the mixers.
 * Each channel goes to the nearest animated node at or above the node it moves, so one animation
 * can yield a clip on several mixers. Keys are converted to the engine's handedness on the way.
 * Clips keep their full names until all animations are read, since wrap modes are looked up by
 * them; only then are numbered names shortened.
 */
#include <algorithm>
#include <cctype>

#include "engine/gltf/document.h"

namespace lift::gltf {
namespace {

using Property = Channel::Property;

WrapMode ToWrapMode(const std::string& wrap) {
  if (wrap == "loop") return WrapMode::Loop;
  if (wrap == "once") return WrapMode::Once;
  Require(wrap == "hold", "unknown wrap mode \"" + wrap + "\"");
  return WrapMode::Hold;
}

// Blender gives every animation of a file its own name, so that clips of one name on two players
// come back as "open" and "open.001". The stem of such a name; empty for any other name.
std::string NumberedStem(const std::string& name) {
  const auto dot = name.rfind('.');
  // The ending must be a dot and at least three digits: "open.001" gives "open", while "open.01"
  // and ".001" give nothing.
  if (dot == std::string::npos || dot == 0 || name.size() - dot < 4) return {};
  const bool digits = std::all_of(name.begin() + dot + 1, name.end(),
                                  [](unsigned char c) { return std::isdigit(c); });
  return digits ? name.substr(0, dot) : std::string();
}

// The animation's own "wrap", else the one that its player's "wrap" gives under its name or stem.
// The second is what survives in Blender, which keeps the extras of nodes but not of animations.
WrapMode ReadWrapMode(const tinygltf::Animation& animation, const tinygltf::Value& player) {
  if (const auto wrap = ExtraString(animation.extras, "wrap")) return ToWrapMode(*wrap);
  if (!player.Has("wrap")) return WrapMode::Hold;
  const tinygltf::Value& wraps = player.Get("wrap");
  Require(wraps.IsObject(), "the player's \"wrap\" must map names of clips to wrap modes");
  // The full name goes first, so "open.001" can have a mode of its own before that of "open"
  // applies.
  for (const std::string& name : {animation.name, NumberedStem(animation.name)}) {
    if (const auto wrap = ExtraString(wraps, name)) return ToWrapMode(*wrap);
  }
  return WrapMode::Hold;
}

// Within its player, a clip takes back the stem of its numbered name when no other clip there has
// or could take that name.
void TakeBackStems(Model::Node& player) {
  for (Clip& clip : player.clips) {
    const std::string stem = NumberedStem(clip.name);
    const auto claims = [&](const Clip& other) {
      return other.name == stem || NumberedStem(other.name) == stem;
    };
    // The clip itself is always among the claimants, so a count of one means no rival. A lone
    // "open.001" becomes "open"; beside "open" or "open.002" it keeps its number.
    if (!stem.empty() && std::ranges::count_if(player.clips, claims) == 1) clip.name = stem;
  }
}

Property ReadProperty(const std::string& path) {
  if (path == "translation") return Property::Position;
  if (path == "rotation") return Property::Rotation;
  Require(path == "scale", "\"" + path + "\" cannot be animated");
  return Property::Scale;
}

Channel ReadChannel(const Document& document, const tinygltf::AnimationSampler& sampler,
                    Property property) {
  Channel channel;
  channel.property = property;
  channel.stepped = sampler.interpolation == "STEP";
  Require(channel.stepped || sampler.interpolation == "LINEAR",
          sampler.interpolation + " keys are not supported");
  for (const auto& time : ReadVectors(document, sampler.input, 1, 1)) {
    channel.times.push_back(time.x);
  }
  // Equal neighbouring times pass. They are harmless to `Channel::Sample`, which blends towards
  // the first key later than the asked time and so never divides by zero.
  Require(channel.times.front() >= 0 && std::ranges::is_sorted(channel.times),
          "the key times do not rise");
  const int width = property == Property::Rotation ? 4 : 3;
  channel.values = ReadVectors(document, sampler.output, width, width);
  Require(channel.values.size() == channel.times.size(), "times and values differ in number");
  for (glm::vec4& value : channel.values) {
    // Scales are left alone, since mirroring an axis does not change a size along it.
    if (property == Property::Position) value = glm::vec4(MirrorVector(value), 0);
    if (property == Property::Rotation) value = ToValue(MirrorRotation(ToRotation(value)));
  }
  return channel;
}

std::size_t MixerOf(const Model& model, std::size_t target) {
  // The search begins at the target itself, so an animated node can be moved by its own mixer.
  std::optional<std::size_t> node = target;
  while (node && !model.nodes[*node].animated) node = model.nodes[*node].parent;
  Require(node.has_value(), "no node at or above \"" + model.nodes[target].name + "\" is animated");
  return *node;
}

std::size_t TargetIndex(Model::Node& mixer, std::size_t node) {
  // A node is listed once per mixer, so its position, rotation and scale channels share one index,
  // across clips too.
  const auto index = std::size_t(std::ranges::find(mixer.targets, node) - mixer.targets.begin());
  if (index == mixer.targets.size()) mixer.targets.push_back(node);
  return index;
}

void ReadAnimation(const Document& document, const tinygltf::Animation& animation,
                   const std::map<int, std::size_t>& places,
                   const std::vector<const tinygltf::Node*>& sources, Model& model) {
  // Channels are gathered by mixer, and each clip is as long as its own latest key: channels that
  // end at 1 and 2 seconds under one mixer give a length of 2.
  std::map<std::size_t, Clip> clipOfMixer;
  for (const tinygltf::AnimationChannel& source : animation.channels) {
    const auto place = places.find(source.target_node);
    Require(place != places.end(),
            "node " + std::to_string(source.target_node) + " is not in the scene");
    const std::size_t mixer = MixerOf(model, place->second);
    Channel channel = ReadChannel(document, At(animation.samplers, source.sampler, "sampler"),
                                  ReadProperty(source.target_path));
    channel.target = TargetIndex(model.nodes[mixer], place->second);
    Clip& clip = clipOfMixer[mixer];
    clip.length = std::max(clip.length, channel.times.back());
    clip.channels.push_back(std::move(channel));
  }
  for (auto& [mixer, clip] : clipOfMixer) {
    Model::Node& node = model.nodes[mixer];
    // Names must be unique within a mixer, but two mixers may each have a clip of this name, as
    // happens when one animation spans both.
    Require(std::ranges::count(node.clips, animation.name, &Clip::name) == 0,
            "\"" + node.name + "\" already has a clip of this name");
    clip.name = animation.name;
    clip.wrap = ReadWrapMode(animation, NodeExtras(document, *sources[mixer]));
    node.clips.push_back(std::move(clip));
  }
}

}  // namespace

void ReadClips(const Document& document, const std::map<int, std::size_t>& places, Model& model) {
  std::vector<const tinygltf::Node*> sources(model.nodes.size());
  // Turns `places` around, from model node back to glTF node, because a mixer's wrap modes stand
  // in the extras of its source node.
  for (const auto& [index, place] : places) sources[place] = &document.nodes[index];
  for (const tinygltf::Animation& animation : document.animations) {
    Reading("clip", animation.name,
            [&] { ReadAnimation(document, animation, places, sources, model); });
  }
  // This has to follow the loop above, as a later animation could still bring a clip that claims
  // the same stem.
  for (Model::Node& node : model.nodes) TakeBackStems(node);
}

}  // namespace lift::gltf
