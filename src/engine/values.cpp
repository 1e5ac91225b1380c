/*
 * Looks up a script's values by key and type. Every getter ends in one lookup that accepts only
 * the exact stored type, and those for vectors and colors also check the length.
 */
#include "engine/values.h"

#include "engine/log.h"

namespace lift {

template <class T>
T Values::Get(const std::string& key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  ReportWrongType(key);
  return fallback;
}

void Values::ReportWrongType(const std::string& key) const {
  Log::Error(origin_ + ": the value \"" + key + "\" has the wrong type");
}

// The fallback's length is the length required, which lets the callers index the result freely. A
// color given as [1, 0, 0] is reported and replaced by the whole fallback, not filled up.
std::vector<double> Values::GetNumbers(const std::string& key, std::vector<double> fallback) const {
  std::vector<double> numbers = Get(key, fallback);
  if (numbers.size() == fallback.size()) return numbers;
  ReportWrongType(key);
  return fallback;
}

bool Values::GetBool(const std::string& key, bool fallback) const { return Get(key, fallback); }

int Values::GetInt(const std::string& key, int fallback) const {
  // Numbers are stored as doubles, so an int has to be asked for as one. The cast drops the
  // fraction: 2.9 becomes 2.
  return static_cast<int>(Get<double>(key, fallback));
}

std::string Values::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

std::vector<std::string> Values::GetStrings(const std::string& key) const {
  return Get<std::vector<std::string>>(key, {});
}

Vec2 Values::GetVec2(const std::string& key, Vec2 fallback) const {
  const auto numbers = GetNumbers(key, {fallback.x, fallback.y});
  return {numbers[0], numbers[1]};
}

Color Values::GetColor(const std::string& key, Color fallback) const {
  const auto numbers = GetNumbers(key, {fallback.r, fallback.g, fallback.b, fallback.a});
  const glm::vec4 rgba(numbers[0], numbers[1], numbers[2], numbers[3]);
  return {rgba.r, rgba.g, rgba.b, rgba.a};
}

}  // namespace lift
