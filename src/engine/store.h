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
  /// False once a change could not be written; the values are still kept in memory.
  bool IsKept() const { return kept_; }

 private:
  bool Read();
  void SetAside() const;
  void Write();

  std::string path_;
  bool kept_ = true;
  std::map<std::string, int> values_;
};

}  // namespace lift
