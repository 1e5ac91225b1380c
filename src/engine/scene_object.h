#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/attachments.h"
#include "engine/component.h"
#include "engine/interface.h"
#include "engine/math.h"

namespace lift {

/// A named thing in a scene. The engine owns it; pointers to it hold until its scene is replaced.
class SceneObject {
 public:
  static constexpr char kUntagged[] = "Untagged";

  SceneObject(std::string name, SceneObject* parent);

  const std::string& Name() const { return name_; }
  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }

  /// An inactive object and its descendants are not found, updated, drawn or hit by rays.
  void SetActive(bool active) { active_ = active; }
  /// True when this object and all its ancestors are active.
  bool IsActive() const;

  /// Keeps this object and its components for the whole run. It must have no parent or children.
  void KeepAcrossScenes() { kept_ = true; }

  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  void SetWorldPosition(const Vec3& position);
  void SetWorldRotation(const Quat& rotation);

  /// The first component of type `T` on this object, or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Adds a component, which gets `Awake` at once.
  template <class T>
  T& AddComponent(Values values = {}) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(), std::move(values)));
  }
  Component& AddComponent(std::unique_ptr<Component> component, Values values = {});

  /// Hands a message to every component that receives it; false when there is none.
  bool SendMessage(const std::string& name, const MessageArgument& argument = {});

  /// The pose relative to the parent.
  Transform local;
  std::string tag = kUntagged;
  std::string layer = "Default";
  std::optional<Renderer> renderer;
  std::optional<Collider> collider;
  std::optional<Light> light;
  std::optional<Camera> camera;
  /// The interface item that bears this object's name, if the scene has one.
  ui::Element element;

 private:
  friend class Engine;

  std::string name_;
  SceneObject* parent_;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool kept_ = false;
};

}  // namespace lift
