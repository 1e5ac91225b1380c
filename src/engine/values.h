#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace lift {

/// The values that a scene description sets on one script. A getter returns its fallback for an
/// absent key, and also, after logging an error, for a value of the wrong type.
class Values {
 public:
  using Value =
      std::variant<bool, double, std::string, std::vector<std::string>, std::vector<double>>;
  using Map = std::map<std::string, Value>;

  Values() = default;
  /// `origin` names the scene and the script in errors.
  Values(Map values, std::string origin = {})
      : values_(std::move(values)), origin_(std::move(origin)) {}

  bool GetBool(const std::string& key, bool fallback = false) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  std::vector<std::string> GetStrings(const std::string& key) const;
  /// Written as [x, y].
  Vec2 GetVec2(const std::string& key, Vec2 fallback = Vec2(0)) const;
  /// Written as [r, g, b, a], each from 0 to 1.
  Color GetColor(const std::string& key, Color fallback = {}) const;

 private:
  template <class T>
  T Get(const std::string& key, T fallback) const;
  std::vector<double> GetNumbers(const std::string& key, std::vector<double> fallback) const;
  void ReportWrongType(const std::string& key) const;

  Map values_;
  std::string origin_;
};

}  // namespace lift
