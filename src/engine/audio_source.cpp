/*
 * Plays a clip through a Qt sound effect, made in the constructor only when a Qt application and
 * an output device exist. Clip name, volume and play count are kept without it too, so scripts
 * read the same state on a silent device.
 */
#include "engine/audio_source.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "engine/engine.h"
#include "engine/log.h"

namespace lift {
namespace {

bool HasSoundDevice() {
  // The static keeps the first answer for the whole run, so the message handler is swapped just
  // once.
  static const bool found = [] {
    // Qt warns when no sound server answers, which is no fault of ours or of the user's.
    const auto handler = qInstallMessageHandler([](auto, const auto&, const auto&) {});
    const bool any = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(handler);
    return any;
  }();
  return found;
}

}  // namespace

AudioSource::AudioSource() {
  if (QCoreApplication::instance() && HasSoundDevice()) output_ = std::make_unique<QSoundEffect>();
}

AudioSource::~AudioSource() = default;

AudioSource& AudioSource::On(SceneObject& object) {
  auto* source = object.GetComponent<AudioSource>();
  return source ? *source : object.AddComponent<AudioSource>();
}

void AudioSource::SetClip(const std::string& name) {
  const auto path = TheEngine().assets.Find(AssetKind::Sound, name);
  if (!path) Log::Error("There is no sound named \"" + name + "\"");
  // An empty name makes `Play` return early, even though the effect still holds the previous
  // source.
  clip_ = path ? name : "";
  if (output_ && path) output_->setSource(QUrl::fromLocalFile(QString::fromStdString(*path)));
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (output_) output_->setVolume(volume);
}

void AudioSource::Play() {
  Stop();
  if (clip_.empty()) return;
  ++timesPlayed_;
  if (!output_) return;
  output_->setLoopCount(looping_ ? QSoundEffect::Infinite : 1);
  output_->play();
}

void AudioSource::Stop() {
  if (output_) output_->stop();
}

}  // namespace lift
