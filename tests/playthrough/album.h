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
  /// With `coverHelp`, the help window and its picture are painted over in each shot, and
  /// help.tsv in the folder gets a line for each shot: its file name and the covered help text.
  Album(Device& device, std::string folder, bool coverHelp = false);

  void Shoot(const std::string& subject);
  /// Called after every frame: shoots the middle of each clip of a figure and each zoom's
  /// close-up, and logs a warning when the camera passes through a surface or its near plane cuts
  /// into one.
  void Watch();

 private:
  void WatchFigures();
  void WatchFlight();
  void WatchNearPlane();
  void WatchZoom();

  Device& device_;
  std::string folder_;
  bool coverHelp_;
  int count_ = 0;
  std::set<const ClipState*> shotClips_;
  std::set<const SceneObject*> cutObjects_;
  Vec3 cameraPosition_{0};
  Vec3 zoomHome_{0};
  bool closeUpShot_ = false;
};

}  // namespace lift::test
