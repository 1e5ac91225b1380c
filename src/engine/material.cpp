/*
 * Reads material assets from JSON. `ReadMaterial` starts from a default `Material`, overrides the
 * members that the file names and throws a `ContentError` at the first thing it does not accept.
 * `LoadMaterial` turns that error into a log entry and an invisible material, so its callers get a
 * usable pointer either way.
 */
#include "engine/material.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "engine/content_error.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace lift {
namespace {

Color ReadColor(const QJsonValue& value, const std::string& what) {
  const QJsonArray parts = value.toArray();
  // `toArray` gives an empty array for a value of another type, so the size check refuses that
  // too.
  if (parts.size() != 4 || !std::all_of(parts.begin(), parts.end(),
                                        [](const QJsonValue& part) { return part.isDouble(); })) {
    throw ContentError(what + " must be four numbers");
  }
  const auto part = [&](int i) { return static_cast<float>(parts[i].toDouble()); };
  return {part(0), part(1), part(2), part(3)};
}

Material ReadMaterial(const std::string& path) {
  const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(path)));
  // Text that cannot be parsed gives a null document, which is caught here together with JSON
  // whose top level is an array.
  if (!document.isObject()) throw ContentError(path + ": not a JSON object");
  const QJsonObject json = document.object();
  Material material;
  for (const QString& key : json.keys()) {
    const std::string what = path + ": \"" + key.toStdString() + "\"";
    if (key == "color") {
      material.color = ReadColor(json[key], what);
    } else if (key == "emissive") {
      material.emissive = ReadColor(json[key], what);
    } else if (key == "shell" && json[key].isBool()) {
      material.shell = json[key].toBool();
    } else {
      // A misspelt key ends here, as does a "shell" that is not a boolean, so neither is silently
      // ignored.
      throw ContentError(what + " is unknown or of the wrong type");
    }
  }
  return material;
}

}  // namespace

std::shared_ptr<Material> LoadMaterial(const std::string& name) {
  auto material = std::make_shared<Material>();
  try {
    *material = ReadMaterial(TheEngine().assets.Require(AssetKind::Material, name));
  } catch (const ContentError& error) {
    Log::Error(error.what());
    // The assignment above happens only once the whole file has been read, so after an error the
    // other members still have their defaults.
    material->color.a = 0;
  }
  return material;
}

}  // namespace lift
