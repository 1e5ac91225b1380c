#pragma once

#include <set>
#include <string>

#include "support/device.h"

namespace lift {
class ClipState;
}

namespace lift::test {

/// The screenshots of one module, numbered in order and named by the state that was judged last.
class Album {
 public:
  Album(Device& device, std::string folder);

  void Shoot(const std::string& subject);
  /// Called after every frame: shoots the middle of each clip of a figure and each zoom's
  /// close-up, and logs a warning when the camera passes through a surface.
  void Watch();

 private:
  void WatchFigures();
  void WatchFlight();
  void WatchZoom();

  Device& device_;
  std::string folder_;
  int count_ = 0;
  std::set<const ClipState*> shotClips_;
  Vec3 cameraPosition_{0};
  Vec3 zoomHome_{0};
  bool closeUpShot_ = false;
};

}  // namespace lift::test
