#pragma once

#include <memory>
#include <string>

class QTemporaryDir;

namespace lift::test {

/// A folder that is deleted with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  std::string Path(const std::string& name = {}) const;
  /// Writes a file, making the folders that `name` holds, and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace lift::test
