#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"

namespace lift::test {

/// A clip that takes one property of a mixer's first target from one value to another.
inline std::shared_ptr<Clip> MakeClip(const std::string& name, Channel::Property property,
                                      glm::vec4 from, glm::vec4 to, float seconds = 1) {
  const Channel channel{.property = property, .times = {0, seconds}, .values = {from, to}};
  return std::make_shared<Clip>(Clip{name, WrapMode::Hold, seconds, {channel}});
}

/// A clip that slides along x.
inline std::shared_ptr<Clip> Slide(const std::string& name, float from, float to,
                                   float seconds = 1) {
  return MakeClip(name, Channel::Property::Position, {from, 0, 0, 0}, {to, 0, 0, 0}, seconds);
}

}  // namespace lift::test
