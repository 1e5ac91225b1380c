#pragma once

#include <algorithm>
#include <string>

#include "engine/interface.h"
#include "engine/math.h"

// What the engine knows of the window that shows it.

namespace lift {

/// The window's size, and how the interface's canvas scales to it.
struct Screen {
  /// The canvas is this high, and at least this wide: a narrower window makes it higher.
  static constexpr float kCanvasHeight = 540;
  static constexpr float kNarrowestCanvas = 720;

  /// Window pixels.
  Vec2 size{1280, 720};

  /// Pixels per canvas unit.
  float CanvasScale() const { return std::min(size.y / kCanvasHeight, size.x / kNarrowestCanvas); }
};

/// What is drawn over both the scene and the interface. It never takes the pointer.
struct Overlay {
  /// A picture stretched over the whole screen; plain black when it names none.
  std::string coverPicture;
  float coverAlpha = 0;

  /// One line in the top left corner, `labelHeight` pixels high.
  std::string label;
  int labelHeight = 0;
  Color labelColor;

  /// A message at the foot of the screen, which outlives the scene until it is cleared.
  std::string notice;

  bool operator==(const Overlay&) const = default;
};

/// Makes the scenes' interfaces for the engine.
class InterfaceHost {
 public:
  /// Drops the interface on show and makes the one in the QML file `source`, which may be empty.
  virtual ui::Element ReplaceInterface(const std::string& source) = 0;

 protected:
  ~InterfaceHost() = default;
};

}  // namespace lift
