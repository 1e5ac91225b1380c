#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

class QSoundEffect;

namespace lift {

/// Plays one sound asset at a time. On a device without sound it is silent and says nothing.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// The source on `object`, which gets one if it has none.
  static AudioSource& On(SceneObject& object);

  /// A missing sound is logged and leaves the source without one.
  void SetClip(const std::string& name);
  /// Empty when there is none.
  const std::string& Clip() const { return clip_; }
  /// From 0 to 1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  /// Takes effect at the next `Play`.
  void SetLooping(bool looping) { looping_ = looping; }

  /// Plays the clip, if there is one, from its beginning.
  void Play();
  void Stop();
  /// How often a clip was started, whether or not anything could be heard.
  int TimesPlayed() const { return timesPlayed_; }

 private:
  std::unique_ptr<QSoundEffect> output_;
  std::string clip_;
  float volume_ = 1;
  bool looping_ = false;
  int timesPlayed_ = 0;
};

}  // namespace lift
