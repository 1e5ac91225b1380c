/*
 * World poses and activity are worked out by walking up the parents on every call. Nothing is
 * cached, so a change to an ancestor shows at once.
 */
#include "engine/scene_object.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace lift {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

bool SceneObject::IsActive() const { return active_ && (!parent_ || parent_->IsActive()); }

Mat4 SceneObject::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * local.ToMatrix() : local.ToMatrix();
}

Vec3 SceneObject::WorldPosition() const { return WorldMatrix()[3]; }

// Combines the rotations alone, so the scale of an ancestor does not enter the result as it does
// in the world matrix.
Quat SceneObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * local.rotation : local.rotation;
}

// With a parent at (10, 0, 0) that is neither turned nor scaled, the world position (12, 0, 0) is
// stored as (2, 0, 0). The parent's matrix must be invertible, so no ancestor may have a scale of
// zero.
void SceneObject::SetWorldPosition(const Vec3& position) {
  local.position =
      parent_ ? Vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(position, 1)) : position;
}

void SceneObject::SetWorldRotation(const Quat& rotation) {
  local.rotation =
      glm::normalize(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, Values values) {
  Component& added = TheEngine().Adopt(*this, std::move(component), std::move(values));
  TheEngine().Wake(added);
  return added;
}

bool SceneObject::SendMessage(const std::string& name, const MessageArgument& argument) {
  bool received = false;
  // By index, since a receiver may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const auto& receivers = components_[i]->receivers_;
    const auto receiver = receivers.find(name);
    if (receiver == receivers.end()) continue;
    // Set before the call, so a receiver that rejects the argument still counts as one.
    received = true;
    if (!receiver->second(argument)) {
      Log::Error("The message \"" + name + "\" to \"" + name_ + "\" has the wrong argument");
    }
  }
  return received;
}

}  // namespace lift
