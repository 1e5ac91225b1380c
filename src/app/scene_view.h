#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class QQuickItem;

namespace lift {

/// Draws the engine's scene with Qt Quick 3D, and nothing else: it decides nothing and takes no
/// input. There is no view while the scene has no camera, or under the software scene graph.
class SceneView {
 public:
  struct Statistics {
    std::size_t meshes = 0;
    std::size_t triangles = 0;
    /// Whether anything new was handed to the view, which is then drawn again.
    bool changed = false;
  };

  /// The view fills `parent`, an item made from QML that outlives it.
  explicit SceneView(QQuickItem& parent);
  ~SceneView();

  /// Call after every frame of the engine. Copies only what changed, so a scene at rest causes no
  /// repaint, and frees all that belonged to a scene when it is replaced. While nothing moves,
  /// changes of colour and light are copied at most 20 times a second, on the engine's clock; a
  /// move, a zoom or a clip takes them along in the same frame.
  void Sync();

  /// What was in the camera's sight at the last `Sync`, and whether it changed.
  Statistics Drawn() const { return drawn_; }

 private:
  class Stage;

  QQuickItem& parent_;
  std::unique_ptr<Stage> stage_;
  std::uint64_t sceneSerial_ = 0;
  Statistics drawn_;
};

}  // namespace lift
