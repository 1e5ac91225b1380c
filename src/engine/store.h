#pragma once

#include <map>
#include <string>

namespace lift {

/// Integers kept on the device under any string key. Every change is written at once and
/// atomically. A corrupt file is set aside with the ending ".corrupt" and read as empty.
class Store {
 public:
  /// With an empty `path` the values are kept in memory only.
  explicit Store(std::string path);

  /// 0 for a key that was never set.
  int GetInt(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void DeleteAll();

 private:
  bool Read();
  void SetAside() const;
  void Write() const;

  std::string path_;
  std::map<std::string, int> values_;
};

}  // namespace lift
