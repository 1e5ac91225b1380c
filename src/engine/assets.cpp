#include "engine/assets.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "engine/content_error.h"

namespace lift {
namespace {

struct Shelf {
  std::string noun;
  std::vector<std::string> folders;
  std::vector<std::string> endings;
};

Shelf ShelfOf(AssetKind kind) {
  switch (kind) {
    case AssetKind::Scene:
      return {"scene", {"scenes"}, {".json"}};
    case AssetKind::Model:
      return {"model", {"scenes"}, {".glb", ".gltf"}};
    case AssetKind::Text:
      return {"text file", {"texts", "questions"}, {".xml"}};
    case AssetKind::Picture:
      return {"picture", {"pictures"}, {".webp", ".png", ".jpg", ".svg"}};
    case AssetKind::Sound:
      return {"sound", {"sounds"}, {".wav"}};
    case AssetKind::Video:
      return {"video", {"videos"}, {".mp4"}};
    case AssetKind::Material:
      return {"material", {"materials"}, {".json"}};
  }
  return {};
}

}  // namespace

std::vector<std::string> Assets::FindAll(AssetKind kind, const std::string& name) const {
  std::vector<std::string> paths;
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) return paths;
  const Shelf shelf = ShelfOf(kind);
  for (const auto& root : roots_) {
    for (const auto& folder : shelf.folders) {
      for (const auto& ending : shelf.endings) {
        std::string path = root + '/' + folder + '/' + name + ending;
        if (QFileInfo::exists(QString::fromStdString(path))) paths.push_back(std::move(path));
      }
    }
  }
  return paths;
}

std::optional<std::string> Assets::Find(AssetKind kind, const std::string& name) const {
  const auto paths = FindAll(kind, name);
  if (paths.empty()) return std::nullopt;
  return paths.front();
}

std::string Assets::Require(AssetKind kind, const std::string& name) const {
  if (auto path = Find(kind, name)) return *path;
  throw ContentError("There is no " + ShelfOf(kind).noun + " named \"" + name + "\"");
}

std::optional<Vec2> Assets::PictureSize(const std::string& name) const {
  const auto path = Find(AssetKind::Picture, name);
  if (!path) return std::nullopt;
  const QSize size = QImageReader(QString::fromStdString(*path)).size();
  if (size.isEmpty()) return std::nullopt;
  return Vec2(size.width(), size.height());
}

std::string ReadFile(const std::string& path, std::size_t limit) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    throw ContentError(path + ": " + file.errorString().toStdString());
  }
  if (limit == std::string::npos) return file.readAll().toStdString();
  const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
  if (static_cast<std::size_t>(bytes.size()) > limit) {
    throw ContentError(path + ": longer than " + std::to_string(limit) + " bytes");
  }
  return bytes.toStdString();
}

}  // namespace lift
