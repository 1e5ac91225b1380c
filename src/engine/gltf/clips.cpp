#include <algorithm>

#include "engine/gltf/document.h"

namespace lift::gltf {
namespace {

using Property = Channel::Property;

WrapMode ReadWrapMode(const tinygltf::Animation& animation) {
  const std::string wrap = ExtraString(animation.extras, "wrap").value_or("hold");
  if (wrap == "loop") return WrapMode::Loop;
  if (wrap == "once") return WrapMode::Once;
  Require(wrap == "hold", "unknown wrap mode \"" + wrap + "\"");
  return WrapMode::Hold;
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
  Require(channel.times.front() >= 0 && std::ranges::is_sorted(channel.times),
          "the key times do not rise");
  const int width = property == Property::Rotation ? 4 : 3;
  channel.values = ReadVectors(document, sampler.output, width, width);
  Require(channel.values.size() == channel.times.size(), "times and values differ in number");
  for (glm::vec4& value : channel.values) {
    if (property == Property::Position) value = glm::vec4(MirrorVector(value), 0);
    if (property == Property::Rotation) value = ToValue(MirrorRotation(ToRotation(value)));
  }
  return channel;
}

std::size_t MixerOf(const Model& model, std::size_t target) {
  std::optional<std::size_t> node = target;
  while (node && !model.nodes[*node].animated) node = model.nodes[*node].parent;
  Require(node.has_value(), "no node at or above \"" + model.nodes[target].name + "\" is animated");
  return *node;
}

std::size_t TargetIndex(Model::Node& mixer, std::size_t node) {
  const auto index = std::size_t(std::ranges::find(mixer.targets, node) - mixer.targets.begin());
  if (index == mixer.targets.size()) mixer.targets.push_back(node);
  return index;
}

void ReadAnimation(const Document& document, const tinygltf::Animation& animation,
                   const std::map<int, std::size_t>& places, Model& model) {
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
    Require(std::ranges::count(node.clips, animation.name, &Clip::name) == 0,
            "\"" + node.name + "\" already has a clip of this name");
    clip.name = animation.name;
    clip.wrap = ReadWrapMode(animation);
    node.clips.push_back(std::move(clip));
  }
}

}  // namespace

void ReadClips(const Document& document, const std::map<int, std::size_t>& places, Model& model) {
  for (const tinygltf::Animation& animation : document.animations) {
    Reading("clip", animation.name, [&] { ReadAnimation(document, animation, places, model); });
  }
}

}  // namespace lift::gltf
