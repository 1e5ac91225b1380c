#pragma once

#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/instance.h"
#include "scene/listener_rows.h"

namespace lift {

/// A step listener that plays the clips of its object. A clip that the object does not hold is
/// logged and skipped.
class ClipPlayer : public Component {
 protected:
  /// The first layer above the idle clips.
  static constexpr int kFirstLayer = 10;

  template <class Player>
  static Player* Find(std::string_view missing = kMissingListener) {
    return FindInstance<Player>(Log::Error, missing);
  }

  Animation& Mixer() const;
  /// Null, after logging an error, when the object has no such clip.
  ClipState* FindClip(const std::string& name) const;

  /// Sets the clip up to stay on its last frame.
  static void Hold(ClipState& clip, BlendMode mode, int layer);

  /// Plays the clip at once, in place of the others of its layer.
  ClipState* PlayAtOnce(const std::string& name, bool loop) const;
  /// As `PlayAtOnce`, and stops the clip that was last given to this method.
  void ReplaceIdle(const std::string& name, bool loop);

  /// Remembers `state`; true when it is the one that came just before.
  bool IsRepeat(const std::string& state);

 private:
  ClipState* idle_ = nullptr;
  std::string currentState_;
};

}  // namespace lift
