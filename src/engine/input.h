#pragma once

#include <set>
#include <vector>

#include "engine/math.h"

namespace lift {

enum class Key { Return, H, V, L, D };

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int id = 0;
  Phase phase = Phase::Began;
  /// Window pixels from the top left.
  Vec2 position{0};
  /// The touch began over an element of the interface.
  bool overInterface = false;
};

/// The touches and keys of the current frame. Events arrive between frames; each shows in exactly
/// one frame, so even a tap shorter than a frame is seen to begin.
class Input {
 public:
  const std::vector<Touch>& Touches() const { return touches_; }
  bool IsHeld(Key key) const { return held_.contains(key); }
  bool WasPressed(Key key) const { return pressed_.contains(key); }

  void BeginTouch(int id, Vec2 position, bool overInterface);
  void MoveTouch(int id, Vec2 position);
  void EndTouch(int id);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  /// Lets go of every touch and key, for when their release will never be reported.
  void ReleaseAll();

  /// Makes the events that arrived since the last frame current.
  void BeginFrame();

 private:
  struct Contact {
    Touch touch;
    bool seen = false;
    bool moved = false;
    bool lifted = false;
  };
  Contact* FindContact(int id);

  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;
  std::set<Key> down_, held_, pressed_, newlyPressed_;
};

}  // namespace lift
