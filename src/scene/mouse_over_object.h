#pragma once

#include <string>

#include "engine/component.h"

namespace lift {

/// Turns each new touch on a clickable object into that object's name, and owns the picking lock.
class MouseOverObject : public Component {
 public:
  /// Objects with this tag obey the picking lock.
  static constexpr char kClickTag[] = "click_object";
  /// Only objects on this layer can be picked; any other collider swallows the touch.
  static constexpr char kClickLayer[] = "mouseOver";
  /// The picking lock leaves the colliders on this layer alone.
  static constexpr char kHoverLayer[] = "hoverOver";
  /// In metres.
  static constexpr float kReach = 50;
  /// What the accessors of the picking and highlight scripts log when there is none.
  static constexpr char kMissing[] =
      "Could not find mouseover object, please attach the script to the Tolmen object";

  static MouseOverObject* Instance();

  /// Takes the picking lock: hides the tagged objects and switches their colliders off.
  void DisableMouseOver();
  /// Releases the lock, however often it was taken. The objects stay hidden.
  void EnableMouseOver();

  /// Stops and resumes the dispatch of touches, independently of the lock.
  void Disable() { disable_ = true; }
  void Enable() { disable_ = false; }
  bool IsDisabled() const { return disable_; }

  /// Has no effect: picking by touch keeps no hover state.
  void RemoveHover() {}

 private:
  void Update() override;

  bool disable_ = false;
};

/// Take and release the lock of the scene's `MouseOverObject`, if it has one.
void LockPicking();
void UnlockPicking();

/// Hands picked names to the scenario script while the click gate is open.
class ActionOnClick : public Component {
 public:
  static ActionOnClick* Instance();

  /// For a touch that did not begin over the interface.
  void Action(const std::string& objectName);
};

}  // namespace lift
