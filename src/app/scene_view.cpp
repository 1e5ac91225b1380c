/*
 * Mirrors the engine's scene in a Qt Quick 3D view. `Sync` keeps one `Stage` for each scene; in a
 * frame the stage aims the camera, shows or hides a `Surface` for each mesh primitive, and finally
 * hands over changes of material and light. That last step depends on whether the earlier ones
 * changed anything, so their order matters.
 */
#include "app/scene_view.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuaternion>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "app/surface.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace lift {
namespace {

// While nothing moves, changes of colour and light reach the view at most this often, on the
// engine's clock: a pulse or a fade looks as smooth, and the view is drawn a third as often.
constexpr double kRestyleSeconds = 0.05;

// The pyramid of space that a camera sees.
class Sight {
 public:
  explicit Sight(const SceneObject& camera)
      : toCamera_(
            glm::inverse(Transform{camera.WorldPosition(), camera.WorldRotation()}.ToMatrix())) {
    // The extent is half the view's size at distance 1, so it grows in step with the depth.
    const Vec2 extent = ViewExtent(camera);
    // Four sides and the plane through the eye; the near and far planes are not tested. With an
    // extent of 1, the point (-3, 0, 2) gives -3 + 2 = -1 against {1, 0, 1} and lies outside,
    // while (-1, 0, 2) gives 1 and lies inside.
    inward_ = {
        {{1, 0, extent.x}, {-1, 0, extent.x}, {0, 1, extent.y}, {0, -1, extent.y}, {0, 0, 1}}};
  }

  bool Sees(const Bounds& bounds, const Mat4& world) const {
    const Mat4 matrix = toCamera_ * world;
    const Vec3 center = matrix * glm::vec4(bounds.Center(), 1);
    return std::ranges::all_of(inward_, [&](const Vec3& normal) {
      // Half the box's reach along the normal, found by taking the normal into the mesh's space. A
      // cube of size 2, unturned and unscaled, reaches 1 along z: with its centre at z = -0.5 the
      // sum is 0.5 and it is seen, at z = -2 it is -1 and it is not. The normals need no unit
      // length, as both terms grow with it. A box near a corner of the pyramid may pass without
      // being in sight, but one in sight is not lost.
      const float radius = glm::dot(glm::abs(normal * glm::mat3(matrix)), bounds.Size()) / 2;
      return glm::dot(normal, center) + radius >= 0;
    });
  }

 private:
  Mat4 toCamera_;
  std::array<Vec3, 5> inward_;
};

std::vector<Lamp> ShiningLamps() {
  std::vector<Lamp> lamps;
  for (const auto& object : TheEngine().Objects()) {
    if (!object->light || !object->light->enabled || !object->IsActive()) continue;
    lamps.push_back({*object->light, object->WorldPosition()});
  }
  return lamps;
}

// Goes by distance alone, not by range or brightness; of equally near lamps the first wins, and
// with none shining the result is a default `Lamp`.
Lamp NearestLamp(const std::vector<Lamp>& lamps, const Vec3& place) {
  const auto nearest = std::ranges::min_element(
      lamps, {}, [&](const Lamp& lamp) { return glm::distance(lamp.position, place); });
  return nearest == lamps.end() ? Lamp{} : *nearest;
}

}  // namespace

// All that is drawn for one scene.
class SceneView::Stage {
 public:
  explicit Stage(QQuickItem& parent)
      : surfaceType_(qmlEngine(&parent), Locate(parent, "Surface.qml")) {
    QQmlComponent viewType(qmlEngine(&parent), Locate(parent, "SceneView.qml"));
    view_.reset(viewType.createWithInitialProperties({{"parent", QVariant::fromValue(&parent)}}));
    if (!view_ || !surfaceType_.isReady()) {
      Log::Error("The 3D view cannot be made: " +
                 (viewType.errorString() + surfaceType_.errorString()).toStdString());
      // An empty `view_` marks the stage as unusable: `Show` then returns at once, so the error is
      // logged once for the scene and not in each frame.
      view_.reset();
    }
  }

  Statistics Show(const SceneObject& camera) {
    if (!view_) return {};
    Statistics drawn{.changed = Aim(camera)};
    const Sight sight(camera);
    const std::vector<Lamp> lamps = ShiningLamps();
    for (const auto& object : TheEngine().Objects()) {
      if (object->renderer && object->renderer->mesh) ShowObject(*object, sight, lamps, drawn);
    }
    Restyle(drawn);
    return drawn;
  }

 private:
  static QUrl Locate(const QQuickItem& parent, const QString& file) {
    // Resolved against the QML file that made `parent`, so the "scene" folder must lie beside that
    // file.
    return qmlContext(&parent)->resolvedUrl(QUrl("scene/" + file));
  }

  // True when the camera has moved or zoomed.
  bool Aim(const SceneObject& camera) {
    const Transform pose{MirrorVector(camera.WorldPosition()),
                         MirrorRotation(camera.WorldRotation())};
    // A vertical extent of 1 gives 2 * 45 = 90 degrees.
    const Camera lens{glm::degrees(2 * std::atan(ViewExtent(camera).y)), camera.camera->nearPlane,
                      camera.camera->farPlane};
    if (!Changes(aim_, {pose, lens})) return false;
    auto* eye = view_->property("eye").value<QObject*>();
    const Quat& rotation = pose.rotation;
    eye->setProperty("position", ToQt(pose.position));
    eye->setProperty("rotation", QQuaternion(rotation.w, rotation.x, rotation.y, rotation.z));
    eye->setProperty("fieldOfView", lens.verticalFovDegrees);
    eye->setProperty("clipNear", lens.nearPlane);
    eye->setProperty("clipFar", lens.farPlane);
    return true;
  }

  void ShowObject(const SceneObject& object, const Sight& sight, const std::vector<Lamp>& lamps,
                  Statistics& drawn) {
    const Renderer& renderer = *object.renderer;
    const Mat4 world = object.WorldMatrix();
    // A scale such as (1, 0, 1) has the determinant 0 and no inverse, which `Surface` needs for
    // its normals.
    const bool shown = renderer.enabled && object.IsActive() && glm::determinant(world) != 0;
    auto& surfaces = surfaces_[&object];
    // One slot for each primitive, at the index of its material. A slot stays empty until its
    // primitive first comes into sight.
    surfaces.resize(renderer.mesh->primitives.size());
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
      const Primitive& primitive = renderer.mesh->primitives[i];
      const Material& material = *renderer.materials[i];
      auto& surface = surfaces[i];
      if (!shown || material.color.a <= 0 || !sight.Sees(primitive.bounds, world)) {
        // A hidden surface is kept, so coming back into sight needs no new geometry.
        if (surface && surface->Hide()) drawn.changed = true;
        continue;
      }
      // Measured from the object's origin, so all primitives of an object share one lamp.
      const Lamp lamp = NearestLamp(lamps, world[3]);
      if (!surface) {
        auto* stage = view_->property("stage").value<QObject*>();
        surface = std::make_unique<Surface>(surfaceType_, *stage, primitive, textures_);
        // A new surface is dressed at once; waiting for the next restyle would show it without its
        // material.
        surface->Dress(material, lamp);
      }
      if (surface->Show(world)) drawn.changed = true;
      if (!surface->IsDressedAs(material, lamp))
        restyles_.push_back({surface.get(), &material, lamp});
      ++drawn.meshes;
      drawn.triangles += primitive.TriangleCount();
    }
  }

  // Hands over the changes of colour and light along with a move, or once their time has come.
  void Restyle(Statistics& drawn) {
    // A millisecond early, lest rounding miss every third frame at 60 frames a second.
    constexpr double kEarly = 0.001;
    const double now = TheEngine().clock.Now();
    const bool due = now >= nextRestyle_ - kEarly;
    if (!restyles_.empty() && (drawn.changed || due)) {
      for (const auto& [surface, material, lamp] : restyles_) surface->Dress(*material, lamp);
      drawn.changed = true;
      // Keeping to the beat, so that frames that come late or unevenly add no restyles.
      if (due) {
        const bool onTheBeat = now - nextRestyle_ < kRestyleSeconds;
        // If a restyle was due at 1.00 and comes at 1.02, the next is due at 1.05, not 1.07. After
        // a long rest, say at 3.00, the beat starts over and the next is due at 3.05.
        nextRestyle_ = (onTheBeat ? nextRestyle_ : now) + kRestyleSeconds;
      }
    }
    // What was not handed over is not lost: the surface still differs from its material or lamp,
    // so the next frame lists it again.
    restyles_.clear();
  }

  // Holds plain pointers, which is enough because the list is emptied before the frame ends.
  struct Restyling {
    Surface* surface;
    const Material* material;
    Lamp lamp;
  };

  QQmlComponent surfaceType_;
  std::unique_ptr<QObject> view_;
  std::optional<std::pair<Transform, Camera>> aim_;
  // Surfaces share these and keep a reference to them, so this is declared before `surfaces_` and
  // outlives it.
  Surface::Textures textures_;
  std::unordered_map<const SceneObject*, std::vector<std::unique_ptr<Surface>>> surfaces_;
  // What differs from the view's copy in this frame, and when such differences are handed over.
  std::vector<Restyling> restyles_;
  double nextRestyle_ = 0;
};

SceneView::SceneView(QQuickItem& parent) : parent_(parent) {}

// Defined here, where `Stage` is complete, as `unique_ptr` needs that to delete it.
SceneView::~SceneView() = default;

void SceneView::Sync() {
  const SceneObject* camera = MainCamera();
  const std::uint64_t serial = TheEngine().SceneSerial();
  // The exchange comes first in the condition, so the new serial is stored even when there is no
  // camera.
  if (std::exchange(sceneSerial_, serial) != serial || !camera) stage_.reset();
  // Cleared before the early return, so that without a view nothing counts as drawn.
  drawn_ = {};
  if (!camera || QQuickWindow::graphicsApi() == QSGRendererInterface::Software) return;
  if (!stage_) stage_ = std::make_unique<Stage>(parent_);
  drawn_ = stage_->Show(*camera);
}

}  // namespace lift
