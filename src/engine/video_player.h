#pragma once

#include <memory>
#include <string>

#include "engine/interface.h"

namespace lift {

/// Plays one silent video over and over, from when it is made until it is destroyed. Its owner
/// polls it; until the first frame or an error, the engine counts as waiting for outside work.
class VideoPlayer {
 public:
  /// `address` is an HTTP(S) address or the path of a file. `output` is a `VideoOutput` item.
  VideoPlayer(const std::string& address, ui::Element output);
  ~VideoPlayer();

  /// True once a frame has reached the output.
  bool HasFrame() const;
  bool Failed() const { return !ErrorText().empty(); }
  /// May hold text from the network.
  const std::string& ErrorText() const;

 private:
  struct Playback;
  std::unique_ptr<Playback> playback_;
};

}  // namespace lift
