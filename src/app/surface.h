#pragma once

#include <QVector3D>
#include <map>
#include <memory>
#include <optional>

#include "engine/attachments.h"

class QObject;
class QQmlComponent;

namespace lift {

inline QVector3D ToQt(const Vec3& v) { return {v.x, v.y, v.z}; }

/// Stores `value` and says whether it is new.
template <class T>
bool Changes(std::optional<T>& known, const T& value) {
  if (known == value) return false;
  known = value;
  return true;
}

/// A point light and its place in the world; dark by default.
struct Lamp {
  Light light{.color = {}, .intensity = 0};
  Vec3 position{0};

  bool operator==(const Lamp&) const = default;
};

/// One primitive in the 3D view. It hands Qt only what differs from the last call.
class Surface {
 public:
  /// Qt's copies of the textures, with and without their alpha, shared by a scene's surfaces.
  using Textures = std::map<std::pair<const Texture*, bool>, std::unique_ptr<QObject>>;

  /// `type` is Surface.qml and `stage` the node to stand on. `textures` must outlive the surface.
  Surface(QQmlComponent& type, QObject& stage, const Primitive& primitive, Textures& textures);
  ~Surface();

  /// Shows the surface where `world` puts it; true when that changes the picture. A move that
  /// rounding alone could make is left out.
  bool Show(const Mat4& world);
  /// True when that changes the picture.
  bool Hide();
  /// Whether `Dress` would change nothing.
  bool IsDressedAs(const Material& material, const Lamp& lamp) const;
  void Dress(const Material& material, const Lamp& lamp);

 private:
  void Place(const Mat4& world);
  void Paint(const Material& material);
  void Illuminate(const Lamp& lamp);
  QObject* PixelsOf(const Material& material);

  Textures& textures_;
  Vec3 center_;
  std::unique_ptr<QObject> geometry_;
  std::unique_ptr<QObject> model_;
  QObject* look_;
  bool visible_ = true;
  std::optional<Mat4> world_;
  std::optional<Material> material_;
  std::optional<Lamp> lamp_;
};

}  // namespace lift
