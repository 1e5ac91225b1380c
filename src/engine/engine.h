#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/scheduler.h"
#include "engine/script_registry.h"
#include "engine/store.h"

namespace lift {

struct SceneDescription;

/// Owns the current scene and everything that lasts for the run, and moves it all on frame by
/// frame. There is one engine at a time, reached through `TheEngine()` on the main thread.
class Engine {
 public:
  Engine(Assets assets, Store store);
  ~Engine();

  /// Runs one frame of `seconds`: a pending scene load, `Start`, `Update`, timed routines, clips,
  /// end-of-frame routines, and last a scene load that the frame asked for.
  void Step(float seconds);

  /// Replaces the scene as soon as no script is running, so it may be called from any callback.
  /// The latest load wins. A scene that cannot be read is logged, and the current one stays.
  void LoadScene(const std::string& name);
  /// As `LoadScene`, but reads the files in the background while the current scene runs on.
  void LoadSceneAsync(const std::string& name);
  /// Destroys every object, also those kept across scenes. No script may be running.
  void Clear();
  const std::string& SceneName() const { return sceneName_; }
  /// Grows with every scene that is loaded, also under the same name.
  std::uint64_t SceneSerial() const { return sceneSerial_; }

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  /// Adds the objects of the scene description `name` to the current scene.
  void PlaceTemplate(const std::string& name);

  /// All objects, parents before their children.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  /// The first active object of that name, or null.
  SceneObject* FindObject(std::string_view name) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  /// The oldest component of type `T` on an active object, or null.
  template <class T>
  T* FindComponent() const {
    for (Component* component : components_) {
      auto* match = dynamic_cast<T*>(component);
      if (match && component->Object().IsActive()) return match;
    }
    return nullptr;
  }
  /// The root item of the scene's interface.
  ui::Rectangle Canvas() const { return canvas_.As<ui::Rectangle>(); }

  /// While the returned token lives, the engine counts as waiting for the world outside. A caller
  /// that steps faster than real time slows down then, so that time-outs keep their meaning.
  std::shared_ptr<void> BeginOutsideWork() const { return outsideWork_; }
  bool IsWaitingForOutsideWork() const { return outsideWork_.use_count() > 1; }

  const Assets assets;
  Store store;
  Clock clock;
  Input input;
  ScriptRegistry scripts;
  Screen screen;
  /// Cleared with every scene, but for its notice.
  Overlay overlay;
  /// Without one, scenes have no interface.
  InterfaceHost* interfaceHost = nullptr;
  /// Whether frames go on while the program is minimised or suspended.
  bool runInBackground = true;

 private:
  friend class Component;
  friend class SceneObject;
  struct Load;

  Component& Adopt(SceneObject& object, std::unique_ptr<Component> component, Values values);
  void FinishLoad();
  void UnloadScene();
  void Populate(const SceneDescription& description);
  void Wake(Component& component);
  void StartNewComponents();
  void ForEachActiveComponent(void (Component::*callback)());

  Scheduler scheduler_{clock};
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  ui::Element canvas_;
  std::string sceneName_;
  std::uint64_t sceneSerial_ = 0;
  std::shared_ptr<void> outsideWork_ = std::make_shared<char>();
  std::unique_ptr<Load> load_;
};

Engine& TheEngine();

}  // namespace lift
