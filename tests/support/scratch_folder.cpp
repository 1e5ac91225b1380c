/*
 * Holds a temporary directory and resolves names inside it, so a written file and its path vanish
 * together with the object.
 */
#include "support/scratch_folder.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace lift::test {

ScratchFolder::ScratchFolder() : folder_(std::make_unique<QTemporaryDir>()) {}

// Defined here because the header only forward-declares QTemporaryDir, whose full type unique_ptr
// needs to delete it.
ScratchFolder::~ScratchFolder() = default;

std::string ScratchFolder::Path(const std::string& name) const {
  return folder_->filePath(QString::fromStdString(name)).toStdString();
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = Path(name);
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace lift::test
