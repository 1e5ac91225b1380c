#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace lift {

/// Each kind has its own folder and file endings.
enum class AssetKind { Scene, Model, Text, Picture, Sound, Video, Material };

/// Finds the files that ship with the program by kind and bare name, such as "MainMenu".
class Assets {
 public:
  /// `roots` are searched in order, so an earlier folder overrides a later one.
  explicit Assets(std::vector<std::string> roots) : roots_(std::move(roots)) {}

  /// The path of the asset; none when it is missing or `name` is not a bare name.
  std::optional<std::string> Find(AssetKind kind, const std::string& name) const;
  /// The asset's path in every root that has it, the overriding one first.
  std::vector<std::string> FindAll(AssetKind kind, const std::string& name) const;
  /// As `Find`, but throws a `ContentError` that names a missing asset.
  std::string Require(AssetKind kind, const std::string& name) const;

  /// In pixels; none when there is no such picture.
  std::optional<Vec2> PictureSize(const std::string& name) const;

 private:
  std::vector<std::string> roots_;
};

/// The bytes of a file. Throws a `ContentError` when it cannot be read, or when it holds more than
/// `limit` bytes; a device that never ends is read no further than that.
std::string ReadFile(const std::string& path, std::size_t limit = std::string::npos);

}  // namespace lift
